// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_set.h"

#include <QImage>

namespace artgen {

// The 640 x 480 title picture: a lit table with an ace and a king, chips, and the
// program's name with "Progression Tester" under it.
QImage renderSplash(const FontSet& fonts);

} // namespace artgen
