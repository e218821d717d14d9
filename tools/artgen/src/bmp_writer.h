// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "byte_buffer.h"

#include <QImage>

namespace artgen {

// Encodes an image as an uncompressed 24-bit Windows BMP (BITMAPINFOHEADER,
// bottom-up rows padded to four bytes). Alpha is dropped.
ByteBuffer encodeBmp24(const QImage& image);

} // namespace artgen
