// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_set.h"

#include <QImage>

namespace artgen {

enum class TableMode { Tester, NormalPlay };

// The 640 x 414 table picture the cards are painted on. Cards land at fixed
// places: the dealer's row at y 35 from x 200 (25 px apart), player 1's four
// rows at y 150, 220, 283 and 350 from x 200, players 2-4 down the left edge
// from x 5 and players 5-7 down the right edge from x 495 (16 px apart), in
// rows 30 px apart. The band under the buttons (y 109..133, x 176..473) and the
// strip where totals and results are written (x 345..425, y 40..380) stay
// plain cloth.
QImage renderTable(TableMode mode, const FontSet& fonts);

} // namespace artgen
