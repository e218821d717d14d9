// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "byte_buffer.h"

#include <QImage>

namespace artgen {

// Encodes an image as a PNG with its alpha channel. The output depends only on the pixels.
// Throws std::runtime_error when Qt cannot encode it.
ByteBuffer encodePng(const QImage& image);

} // namespace artgen
