// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "byte_buffer.h"

#include <cstdint>
#include <vector>

namespace artgen {

// Encodes mono 16-bit PCM samples as a canonical 44-byte-header RIFF WAVE file.
ByteBuffer encodeWavMono16(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace artgen
