// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_writer.h"

namespace artgen {

ByteBuffer encodeWavMono16(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    // Two bytes per sample: one second at 22050 Hz gives 44100 data bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    ByteBuffer out;
    out.reserve(44 + dataBytes);
    // Writes exactly four bytes of the tag and no terminator, so every tag passed must be four
    // characters long.
    const auto appendTag = [&out](const char* tag) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(tag[i]));
        }
    };
    appendTag("RIFF");
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data, i.e. the file size minus 8.
    appendLittleEndian(out, 36 + dataBytes, 4);
    appendTag("WAVE");
    appendTag("fmt ");
    appendLittleEndian(out, 16, 4); // fmt chunk size
    appendLittleEndian(out, 1, 2);  // PCM
    appendLittleEndian(out, channels, 2);
    appendLittleEndian(out, rate, 4);
    // Byte rate = 22050 x 1 x 2 = 44100 for the alarm.
    appendLittleEndian(out, rate * channels * bytesPerSample, 4);
    appendLittleEndian(out, channels * bytesPerSample, 2);
    appendLittleEndian(out, bytesPerSample * 8, 2);
    appendTag("data");
    appendLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        // The unsigned cast keeps the two's-complement bit pattern, so -1 is stored as FF FF.
        appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

} // namespace artgen
