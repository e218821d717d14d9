// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_sound.h"
#include "wav_writer.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>

namespace artgen {
namespace {

// Walks from the highest byte down, so the byte at `at` ends up least significant: bytes 2C 01
// read as 0x012C = 300.
std::uint32_t readLittleEndian(const ByteBuffer& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

std::string tag(const ByteBuffer& bytes, std::size_t at) {
    // Needs at + 4 <= bytes.size(); the four bytes become the string as they stand.
    return {bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4};
}

// Strength of one frequency in a stretch of samples (Goertzel).
double power(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count,
             double frequency) {
    // Angle per sample for the tested frequency, taken at alarmSampleRate, which is also the rate
    // the tests render at.
    const double w = 2.0 * std::numbers::pi * frequency / alarmSampleRate;
    double s1 = 0.0;
    double s2 = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double s0 = samples[i] + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Squared magnitude of the frequency bin; the tests only compare two such values, so it is not
    // normalised.
    return s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
}

TEST(Alarm, WaveFileHoldsOneSecondOfMono16BitPcmAt22050Hz) {
    const ByteBuffer wav = encodeWavMono16(renderAlarm(alarmSampleRate), alarmSampleRate);
    // One second of 2-byte mono samples at 22050 Hz: 44 + 44100 bytes.
    ASSERT_EQ(wav.size(), 44u + 2u * 22050u);
    EXPECT_EQ(tag(wav, 0), "RIFF");
    // The RIFF size field holds the file size minus its own 8-byte chunk header.
    EXPECT_EQ(readLittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(tag(wav, 8), "WAVE");
    EXPECT_EQ(tag(wav, 12), "fmt ");
    EXPECT_EQ(readLittleEndian(wav, 16, 4), 16u);
    EXPECT_EQ(readLittleEndian(wav, 20, 2), 1u);     // PCM
    EXPECT_EQ(readLittleEndian(wav, 22, 2), 1u);     // mono
    EXPECT_EQ(readLittleEndian(wav, 24, 4), 22050u); // sample rate
    EXPECT_EQ(readLittleEndian(wav, 28, 4), 44100u); // byte rate
    EXPECT_EQ(readLittleEndian(wav, 32, 2), 2u);     // block align
    EXPECT_EQ(readLittleEndian(wav, 34, 2), 16u);    // bits
    EXPECT_EQ(tag(wav, 36), "data");
    EXPECT_EQ(readLittleEndian(wav, 40, 4), 44100u);
}

TEST(Alarm, AlternatesHighAndLowToneEveryQuarterSecond) {
    const auto samples = renderAlarm(alarmSampleRate);
    // 22050 / 4 = 5512 samples per quarter; each window starts 200 in and covers 4000, ending at
    // 4200, clear of both tone changes.
    const std::size_t quarter = samples.size() / 4;
    for (std::size_t q = 0; q < 4; ++q) {
        const double high = power(samples, q * quarter + 200, 4000, 880.0);
        const double low = power(samples, q * quarter + 200, 4000, 660.0);
        if (q % 2 == 0) {
            // Even quarters must be dominated by 880 Hz and odd ones by 660 Hz, each by a factor
            // of 100 in power.
            EXPECT_GT(high, 100.0 * low) << "quarter " << q;
        } else {
            EXPECT_GT(low, 100.0 * high) << "quarter " << q;
        }
    }
}

TEST(Alarm, LoopsWithoutAClickAndNeverClips) {
    const auto samples = renderAlarm(alarmSampleRate);
    int peak = 0;
    for (const std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // The peak must stay under 30000, below the 16-bit limit of 32767, yet above 8000 so the alarm
    // is loud enough.
    EXPECT_LT(peak, 30000);
    EXPECT_GT(peak, 8000);
    // the seam: the end fades to silence and the start rises from it
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_LT(std::abs(samples[i]), 2000) << i;
        // The last ten samples are exactly zero and the first ten small, so looping joins silence
        // to near-silence without a jump.
        EXPECT_EQ(samples[samples.size() - 1 - i], 0) << i;
    }
}

} // namespace
} // namespace artgen
