// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_set.h"
#include "suit_shapes.h"

#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

// Rank characters in card names, low to high; T is the ten.
inline constexpr std::string_view cardRanks = "23456789TJQKA";

enum class CardSize { Large, Small };

struct CardFace {
    char rank;
    Suit suit;
    CardSize size;
};

// Large faces are 30 x 48; small ones 15 x 26, except the small two of clubs,
// which is 16 x 26.
QSize cardPixelSize(const CardFace& card);

// "AH.jpg" for a large face, "AHX.jpg" for a small one.
std::string cardFileName(const CardFace& card);

// All 104 faces: every rank of every suit, large and small.
std::vector<CardFace> allCards();

// Draws one face at its final pixel size.
QImage renderCard(const CardFace& card, const FontSet& fonts);

} // namespace artgen
