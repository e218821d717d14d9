// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_buffer.h"

#include <fstream>
#include <stdexcept>

namespace artgen {

void writeBytes(const std::filesystem::path& path, const ByteBuffer& bytes) {
    // trunc empties any existing file; binary stops the stream from translating line endings.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string() + " for writing");
    }
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Writes the lowest byte first, taking one byte per step by shifting 8 bits further. 0x12345678
// with a count of 2 appends 0x78 and then 0x56; the higher bytes are dropped.
void appendLittleEndian(ByteBuffer& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace artgen
