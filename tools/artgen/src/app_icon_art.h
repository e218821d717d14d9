// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_set.h"

#include <QImage>
#include <array>

namespace artgen {

// The sizes of the program's icon in the desktop's icon theme, in pixels.
inline constexpr std::array<int, 8> appIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, size x size on a transparent ground: an ace of spades over a card of
// hearts on a rounded tile of table felt. Small sizes keep only what still reads: one card.
QImage renderAppIcon(int size, const FontSet& fonts);

} // namespace artgen
