// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_writer.h"

namespace artgen {
namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t pixelsPerMetre = 2835; // 72 dpi

void appendHeaders(ByteBuffer& out, int width, int height, std::uint32_t pixelBytes) {
    // The pixels start right after the 14- and 40-byte headers, at byte 54. A 24-bit image has no
    // palette between them.
    const std::uint32_t offset = fileHeaderSize + infoHeaderSize;
    out.push_back('B');
    out.push_back('M');
    // The file-size field: headers plus padded pixel rows.
    appendLittleEndian(out, offset + pixelBytes, 4);
    appendLittleEndian(out, 0, 4); // reserved
    appendLittleEndian(out, offset, 4);
    appendLittleEndian(out, infoHeaderSize, 4);
    appendLittleEndian(out, static_cast<std::uint32_t>(width), 4);
    // A positive height marks bottom-up rows. This is why encodeBmp24 writes the last scan line
    // first.
    appendLittleEndian(out, static_cast<std::uint32_t>(height), 4);
    appendLittleEndian(out, 1, 2);  // planes
    appendLittleEndian(out, 24, 2); // bits per pixel
    appendLittleEndian(out, 0, 4);  // BI_RGB, no compression
    appendLittleEndian(out, pixelBytes, 4);
    appendLittleEndian(out, pixelsPerMetre, 4);
    appendLittleEndian(out, pixelsPerMetre, 4);
    appendLittleEndian(out, 0, 4); // colours used
    appendLittleEndian(out, 0, 4); // important colours
}

} // namespace

ByteBuffer encodeBmp24(const QImage& image) {
    // RGB888 packs each scan line as R, G, B bytes, three per pixel, so the indexing below can
    // step by 3. Any alpha is dropped in this conversion.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    // Each row is rounded up to a multiple of four bytes. A width of 5 gives 15 bytes of pixels
    // and a row of 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * height);
    ByteBuffer out;
    out.reserve(fileHeaderSize + infoHeaderSize + pixelBytes);
    appendHeaders(out, width, height, pixelBytes);
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // BMP stores each pixel as blue, green, red, so the bytes are written in reverse
            // order.
            out.push_back(line[x * 3 + 2]);
            out.push_back(line[x * 3 + 1]);
            out.push_back(line[x * 3]);
        }
        // Zero bytes pad the row to rowBytes. In the width-5 example this is one byte.
        out.insert(out.end(), static_cast<std::size_t>(rowBytes - width * 3), 0);
    }
    return out;
}

} // namespace artgen
