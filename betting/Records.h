#pragma once
// The betting records as the table reads them from its settings image: the progression
// (525 bytes at 138), the tracking settings (88 bytes at 50) and the special combinations
// (6 bytes at 44). Amounts of progression steps are in half units.

#include <cstdint>

#include "options/SettingsImage.h"

namespace qv {

namespace prog {
inline constexpr int Size = 525;
inline constexpr int WLAction = 0; // + wins * 10 + losses
inline constexpr int WLAmount = 100;
inline constexpr int WLEndSeq = 200;
inline constexpr int WLKind = 300;    // 1 winning progression, 2 losing progression
inline constexpr int WinsInRow = 400; // + step 1..10; Amount at +10, EndSeq at +20
inline constexpr int LossesInRow = 430;
inline constexpr int WinningProgs = 460;
inline constexpr int LosingProgs = 490;
inline constexpr int ProgEnable = 520; // also EndSeq of losing-progression step 10
inline constexpr int DefaultAction = 521;
inline constexpr int DefOption = 522;
inline constexpr int ProgReset = 523;
inline constexpr int StartBet = 524;
} // namespace prog

namespace track {
inline constexpr int Size = 88;
inline constexpr int WLAction = 20; // + count -20..+20
inline constexpr int WLUnits = 60;  // + count; WLUnits[-20] is WLAction[+20]
inline constexpr int BetCeiling = 81;
inline constexpr int BTEnable = 82;
inline constexpr int RoundOff = 83;
inline constexpr int WLEnable = 84;
inline constexpr int WLResetOn = 85;
inline constexpr int WLReset = 86;
inline constexpr int WLUnitsPos = 87;
} // namespace track

namespace special {
inline constexpr int Size = 6;
inline constexpr int BJCount = 0;
inline constexpr int BJCountCopy = 1;
inline constexpr int DWCount = 2;
inline constexpr int DLCount = 3;
inline constexpr int SWCount = 4;
inline constexpr int SLCount = 5;
} // namespace special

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

// Step n (1..10) of a ten-step table starting at base.
inline ProgressionStep TableStep(const SettingsImage& s, int base, int n) {
    return {ProgByte(s, base + n), ProgByte(s, base + 10 + n), ProgByte(s, base + 20 + n), 0};
}

// The step for i = wins * 10 + losses.
inline ProgressionStep CombinationStep(const SettingsImage& s, int i) {
    return {ProgByte(s, prog::WLAction + i), ProgByte(s, prog::WLAmount + i),
            ProgByte(s, prog::WLEndSeq + i), ProgByte(s, prog::WLKind + i)};
}

} // namespace qv
