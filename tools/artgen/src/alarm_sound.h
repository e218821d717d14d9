// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

inline constexpr int alarmSampleRate = 22050;

// One second of alarm, made to be played in a loop: four beeps alternating
// 880 Hz and 660 Hz, a quarter second each, every beep faded in and out so the
// tones (and the loop's seam) never click. 16-bit mono samples.
std::vector<std::int16_t> renderAlarm(int sampleRate);

} // namespace artgen
