// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

using ByteBuffer = std::vector<std::uint8_t>;

// Writes the bytes to the file, replacing it; throws std::runtime_error when the
// file cannot be opened or written.
void writeBytes(const std::filesystem::path& path, const ByteBuffer& bytes);

// Appends an unsigned little-endian integer of the given byte count.
void appendLittleEndian(ByteBuffer& out, std::uint32_t value, int byteCount);

} // namespace artgen
