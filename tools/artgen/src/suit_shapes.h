// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace artgen {

enum class Suit { Hearts, Diamonds, Spades, Clubs };

// The outline of a suit symbol filling the given box (winding fill).
QPainterPath suitPath(Suit suit, const QRectF& box);

// Width over height of a well-proportioned symbol of the suit.
double suitAspect(Suit suit);

bool isRedSuit(Suit suit);

// Card ink: a warm red for hearts and diamonds, near-black for spades and clubs.
QColor suitInk(Suit suit);

// The one-letter code of the suit used in card names: H, D, S or C.
char suitLetter(Suit suit);

} // namespace artgen
