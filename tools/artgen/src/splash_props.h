// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_set.h"
#include "suit_shapes.h"

#include <QColor>
#include <QPainter>

namespace artgen {

// A playing card drawn at any size, upright in `rect` (rotate the painter to tilt
// it): white face, corner indices, and a large pip (ace) or a framed crown
// (court cards) in the middle. Casts a soft shadow.
void paintBigCard(QPainter& painter, const QRectF& rect, char rank, Suit suit,
                  const FontSet& fonts);

// A stack of `count` casino chips seen slightly from above, standing on the point
// `base` (the middle of the lowest chip's bottom edge).
void paintChipStack(QPainter& painter, QPointF base, double radius, int count,
                    const QColor& colour);

// A single chip lying flat, seen from straight above, with its value printed on it.
void paintFlatChip(QPainter& painter, QPointF centre, double radius, const QColor& colour,
                   const QString& value, const FontSet& fonts);

} // namespace artgen
