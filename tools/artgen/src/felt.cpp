// SPDX-License-Identifier: GPL-3.0-or-later
#include "felt.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

std::uint32_t hash3(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Unsigned multiplies and xor-shifts mix the coordinates with the seed, wrapping modulo 2^32.
    // The same three inputs always give the same hash.
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= x * 0x85EBCA77u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= y * 0xC2B2AE3Du;
    h = (h ^ (h >> 13)) * 0x297A2D39u;
    return h ^ (h >> 16);
}

double hashUnit(int x, int y, std::uint32_t seed) {
    // Negative coordinates wrap to large unsigned values, so they still hash to distinct values.
    const auto h = hash3(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed);
    // Maps the low 24 bits onto -1..1: 0 gives -1, 0xFFFFFF gives 1.
    return (h & 0xFFFFFFu) / double(0xFFFFFF) * 2.0 - 1.0;
}

double smooth(double t) {
    // Smoothstep: 0, 0.5 and 1 map to themselves, with zero slope at both ends, so neighbouring
    // cells join without creases.
    return t * t * (3.0 - 2.0 * t);
}

int clampChannel(double value) {
    // Rounds to the nearest integer and clamps to 0..255, so a factor above 1 on a bright base
    // saturates instead of wrapping.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

// Brightness factor of the cloth at one pixel before lighting.
double clothFactor(int x, int y, std::uint32_t seed) {
    // Each layer gets its own seed offset, so the layers are independent. Together they move the
    // factor at most ±0.175 from 1.
    const double grain = pixelNoise(x, y, seed) * 0.055;
    const double weave = valueNoise(x, y, 3.0, seed + 1) * 0.03;
    const double mottle =
        valueNoise(x, y, 45.0, seed + 2) * 0.05 + valueNoise(x, y, 140.0, seed + 3) * 0.04;
    return 1.0 + grain + weave + mottle;
}

// Overhead light: full in the middle, falling off towards the corners.
double lightFactor(int x, int y, QSize size, double vignette) {
    // Pixel centres mapped onto -1..1 across the picture.
    const double dx = (x + 0.5) / size.width() * 2.0 - 1.0;
    const double dy = (y + 0.5) / size.height() * 2.0 - 1.0;
    // The x term is weighted 0.85, so the light falls off more slowly across than down. At a
    // corner r2 is 1.85, and the factor there is 1.08 - vignette - 0.111; at the centre it is
    // 1.08.
    const double r2 = dx * dx * 0.85 + dy * dy;
    return 1.08 - vignette * std::pow(r2 / 1.85, 1.4) - 0.06 * r2;
}

} // namespace

double pixelNoise(int x, int y, std::uint32_t seed) {
    return hashUnit(x, y, seed);
}

double valueNoise(double x, double y, double scale, std::uint32_t seed) {
    const double fx = x / scale;
    const double fy = y / scale;
    // floor, not truncation, so a negative coordinate falls in the lattice cell to its left.
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const double tx = smooth(fx - ix);
    const double ty = smooth(fy - iy);
    // Bilinear blend of the four lattice values around the point, weighted by the smoothed
    // fractions.
    const double top = std::lerp(hashUnit(ix, iy, seed), hashUnit(ix + 1, iy, seed), tx);
    const double bottom = std::lerp(hashUnit(ix, iy + 1, seed), hashUnit(ix + 1, iy + 1, seed), tx);
    return std::lerp(top, bottom, ty);
}

QImage renderFelt(QSize size, const FeltStyle& style) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // One brightness factor scales all three channels of the base colour, so the hue stays
            // fixed while the brightness varies.
            const double f =
                clothFactor(x, y, style.seed) * lightFactor(x, y, size, style.vignette);
            line[x] = qRgb(clampChannel(style.base.red() * f), clampChannel(style.base.green() * f),
                           clampChannel(style.base.blue() * f));
        }
    }
    return image;
}

} // namespace artgen
