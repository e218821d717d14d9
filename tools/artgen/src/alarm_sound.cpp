// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double beepSeconds = 0.215;
constexpr double attackSeconds = 0.006;
constexpr double releaseSeconds = 0.02;
constexpr double peak = 0.42 * 32767.0;

// A sine with a little of its second and third harmonics: brighter than a pure
// tone, without the harshness of a square wave.
double tone(double frequency, double t) {
    const double phase = 2.0 * std::numbers::pi * frequency * t;
    return std::sin(phase) + 0.15 * std::sin(2.0 * phase) + 0.3 * std::sin(3.0 * phase);
}

double envelope(double t) {
    if (t >= beepSeconds) {
        return 0.0;
    }
    const double in = std::min(1.0, t / attackSeconds);
    const double out = std::min(1.0, (beepSeconds - t) / releaseSeconds);
    const double level = std::min(in, out);
    return level * level * (3.0 - 2.0 * level);
}

void appendBeep(std::vector<std::int16_t>& samples, double frequency, int length, int sampleRate) {
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double value = peak * envelope(t) * tone(frequency, t);
        samples.push_back(static_cast<std::int16_t>(std::lround(value)));
    }
}

} // namespace

std::vector<std::int16_t> renderAlarm(int sampleRate) {
    constexpr double frequencies[] = {880.0, 660.0, 880.0, 660.0};
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(sampleRate));
    int written = 0;
    for (int beep = 0; beep < 4; ++beep) {
        // quarter-second slots that add up to exactly one second
        const int end = sampleRate * (beep + 1) / 4;
        appendBeep(samples, frequencies[beep], end - written, sampleRate);
        written = end;
    }
    return samples;
}

} // namespace artgen
