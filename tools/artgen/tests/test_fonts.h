// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_set.h"

namespace artgen {

// The DejaVu faces, registered once for the whole test run.
inline const FontSet& testFonts() {
    static const FontSet fonts = FontSet::load(defaultFontFolder());
    return fonts;
}

} // namespace artgen
