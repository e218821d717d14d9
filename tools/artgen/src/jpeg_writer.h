// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "byte_buffer.h"

#include <QImage>

namespace artgen {

enum class ChromaSampling { Full444, Half420 };

struct JpegSettings {
    int quality = 92;
    ChromaSampling sampling = ChromaSampling::Full444;
};

// Encodes an image as a baseline 24-bit JPEG with libjpeg. The output depends only
// on the pixels and the settings. Throws std::runtime_error when libjpeg fails.
ByteBuffer encodeJpeg(const QImage& image, JpegSettings settings);

} // namespace artgen
