// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace qv::ui {

namespace {

// libjpeg keeps only a pointer to base, so base must stay the first member for OnError to cast
// that pointer back to the whole struct; jump holds the point to return to, message the formatted
// reason.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

// Stands in for libjpeg's fatal-error exit: it formats the reason into the struct's buffer, then
// jumps back to the setjmp in DecodeJpeg, which then sees 1.
[[noreturn]] void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr, int) {} // warnings are not printed

// Everything between setjmp and the end of decoding lives in this function, which holds no
// object with a destructor, so that longjmp skips nothing that needs cleaning up.
bool DecodeInto(jpeg_decompress_struct& info, const QByteArray& data, QImage& image) {
    // The source reads straight from the byte array's buffer, so data must stay unchanged until
    // decoding ends.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // RGB output gives three bytes a pixel, the layout Format_RGB888 rows have, so scanlines can
    // be written into the image unchanged.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    // A null image means the size could not be allocated; the caller destroys the decompressor
    // either way.
    if (image.isNull()) return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        // One row at a time, written straight into the image's own scanline.
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, QString* error) {
    // Empty data is refused before libjpeg sees it.
    if (data.isEmpty()) {
        if (error) *error = QStringLiteral("the file is empty");
        return {};
    }
    jpeg_decompress_struct info{};
    ErrorManager err;
    // jpeg_std_error fills in the defaults first; only the exit and message hooks are replaced
    // after it.
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    QImage image;
    // setjmp returns 0 on the first pass; after OnError's jump it returns 1, and the decompressor
    // is torn down here, since DecodeInto never finished.
    if (setjmp(err.jump) != 0) {
        jpeg_destroy_decompress(&info);
        if (error) *error = QString::fromLocal8Bit(err.message);
        return {};
    }
    // Created after setjmp, so a failure while creating also lands in the branch above.
    jpeg_create_decompress(&info);
    const bool ok = DecodeInto(info, data, image);
    jpeg_destroy_decompress(&info);
    if (!ok) {
        if (error) *error = QStringLiteral("the picture is too large");
        return {};
    }
    return image;
}

} // namespace qv::ui
