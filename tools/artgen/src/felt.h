// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace artgen {

struct FeltStyle {
    QColor base;        // colour of the cloth in the middle of the picture
    std::uint32_t seed; // fixes the weave and the mottling
    double vignette;    // how much darker the corners are, 0..1
};

// A cloth texture: a fine weave of per-pixel grain over soft mottling, lit from
// the middle and falling off towards the edges. The same style always gives the
// same pixels.
QImage renderFelt(QSize size, const FeltStyle& style);

// Smooth noise in -1..1 with features about `scale` pixels wide.
double valueNoise(double x, double y, double scale, std::uint32_t seed);

// Per-pixel noise in -1..1.
double pixelNoise(int x, int y, std::uint32_t seed);

} // namespace artgen
