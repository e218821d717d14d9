// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_writer.h"

#include <QBuffer>
#include <stdexcept>

namespace artgen {

// Converting to ARGB32 keeps the alpha channel; quality 0 asks Qt's PNG writer for its strongest
// compression.
ByteBuffer encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG", 0)) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return ByteBuffer(bytes.begin(), bytes.end());
}

} // namespace artgen
