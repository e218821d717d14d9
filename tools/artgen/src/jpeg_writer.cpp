// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// libjpeg reports fatal errors through error_exit, which by default ends the
// process; this one jumps back to the encoder with the message.
struct JumpingErrorManager {
    // The error manager must be the first member, because libjpeg keeps only a pointer to it and
    // jumpOnError casts that pointer back to the whole struct to reach the jump buffer and the
    // message.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Formats libjpeg's current error into the struct's own buffer before jumping, so the text is
// still there when compressRgb's setjmp branch copies it out.
void jumpOnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// jpeg_mem_dest allocates the buffer with malloc and fills in the pointer and size, so encodeJpeg
// releases it with std::free whether or not encoding succeeded.
struct RawJpeg {
    unsigned char* data = nullptr;
    unsigned long size = 0;
};

// Full444 gives luma the same 1 x 1 factors as both chroma components, so every channel keeps full
// resolution; Half420 gives luma 2 x 2 against chroma 1 x 1, halving chroma in each direction. It
// must run after jpeg_set_defaults, which resets these factors.
void setSampling(jpeg_compress_struct& info, ChromaSampling sampling) {
    const int luma = sampling == ChromaSampling::Full444 ? 1 : 2;
    info.comp_info[0].h_samp_factor = luma;
    info.comp_info[0].v_samp_factor = luma;
    for (int c = 1; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
}

// Holds only trivially destructible locals, so a longjmp out of libjpeg is safe.
bool compressRgb(const unsigned char* rgb, int width, int height, JpegSettings settings,
                 RawJpeg& out, char* errorText) {
    jpeg_compress_struct info{};
    JumpingErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    // setjmp returns 0 on the first pass; it returns 1 only after jumpOnError's longjmp, and the
    // object is then torn down and the message copied out.
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&info);
        std::snprintf(errorText, JMSG_LENGTH_MAX, "%s", errors.message);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out.data, &out.size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults picks its tables from in_color_space, so the colour fields must be set
    // first; quality and sampling come after it so the defaults do not overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, settings.quality, TRUE);
    setSampling(info, settings.sampling);
    // Huffman tables are built per image instead of taken from the standard set; the integer DCT
    // keeps the coefficients independent of floating-point behaviour.
    info.optimize_coding = TRUE;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&info, TRUE);
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    while (info.next_scanline < info.image_height) {
        // The cast exists only because jpeg_write_scanlines takes non-const rows; rows are packed
        // without padding, so for width 640 the row for scanline 2 starts at byte 3840.
        auto* row = const_cast<JSAMPLE*>(rgb + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

ByteBuffer encodeJpeg(const QImage& image, JpegSettings settings) {
    // QImage pads every scanline to a multiple of 4 bytes, so the rows are copied into one tight
    // buffer: at width 57 a Qt line holds 172 bytes but only 171 are pixels.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    ByteBuffer packed;
    packed.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        packed.insert(packed.end(), line, line + rgb.width() * 3);
    }
    RawJpeg raw;
    char errorText[JMSG_LENGTH_MAX] = {};
    const bool ok = compressRgb(packed.data(), rgb.width(), rgb.height(), settings, raw, errorText);
    ByteBuffer result;
    // The bytes are copied out before the free that runs on both paths, so the throw below happens
    // only after the libjpeg buffer is gone.
    if (ok) {
        result.assign(raw.data, raw.data + raw.size);
    }
    std::free(raw.data);
    if (!ok) {
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errorText);
    }
    return result;
}

} // namespace artgen
