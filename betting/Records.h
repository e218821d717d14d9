// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The betting records as the table reads them from its settings image: the progression
// (525 bytes at 138), the tracking settings (88 bytes at 50) and the special combinations
// (6 bytes at 44), whose fields options/SettingsFields.h names. Amounts of progression steps
// are in half units.

#include <cstdint>

#include "options/SettingsImage.h"

namespace qv {

// One progression step.
struct ProgressionStep {
    std::uint8_t action = 0;
    std::uint8_t amount = 0; // half units
    std::uint8_t endSeq = 0;
    std::uint8_t kind = 0; // combination steps only
};

inline std::uint8_t ProgByte(const SettingsImage& s, int offset) {
    return s[kProgressionOffset + offset];
}
inline std::uint8_t TrackByte(const SettingsImage& s, int offset) {
    return s[kTrackingOffset + offset];
}
inline std::uint8_t SpecialByte(const SettingsImage& s, int offset) {
    return s[kSpecialOffset + offset];
}

// Step n (1..10) of a ten-step table starting at base; any other n, a count that has run past
// the table, reads no step (action 0, "do nothing").
inline ProgressionStep TableStep(const SettingsImage& s, int base, std::int64_t n) {
    if (n < 1 || n > 10) return {};
    const int k = static_cast<int>(n);
    return {ProgByte(s, base + k), ProgByte(s, base + prog::kStepAmount + k),
            ProgByte(s, base + prog::kStepEndSeq + k), 0};
}

// The step for i = wins * 10 + losses (0..99); any other i reads no step.
inline ProgressionStep CombinationStep(const SettingsImage& s, int i) {
    if (i < 0 || i > 99) return {};
    return {ProgByte(s, prog::WLAction + i), ProgByte(s, prog::WLAmount + i),
            ProgByte(s, prog::WLEndSeq + i), ProgByte(s, prog::WLKind + i)};
}

} // namespace qv
