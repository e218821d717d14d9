#pragma once
// What a deal's settlement reads of the settings, decoded once when a test starts: the table
// and bankroll limits, the special counts, the progression's steps and the win/loss tracking
// steps. The settings image stays the record of the test; these are its working copy.

#include <array>
#include <cstdint>

#include "betting/Records.h"

namespace qv {

// A progression step as a deal takes it, its amount in units (the settings hold half units).
struct BetStep {
    std::uint8_t action = 0;
    std::uint8_t endSeq = 0;
    std::uint8_t kind = 0; // combination steps only
    float units = 0;

    static BetStep Of(ProgressionStep step) {
        return {step.action, step.endSeq, step.kind, step.amount * 0.5f};
    }
};

// What a bankroll limit does when the bankroll reaches it.
enum class LimitUse : std::uint8_t { None = 0, Stop = 1, Reset = 2 };

struct BettingRules {
    LimitUse upper = LimitUse::None;
    LimitUse lower = LimitUse::None;
    bool bankrollLimits = false; // either limit stops or resets
    // The table limits on a bet, in dollars.
    float betLow = 0;
    float betHigh = 0;
    // Special combinations counted twice.
    bool blackjackTwice = false;
    bool doubleWinTwice = false;
    bool doubleLossTwice = false;
    bool splitWinTwice = false;
    bool splitLossTwice = false;
    bool anyTwice = false; // any of the three above (the rows of a deal that was not split)
    // The progression: steps 1..10 of the four ten-step tables (entry 0 does nothing), the
    // steps of the wins-and-losses table, the default action and the shoe count it resets at.
    std::array<BetStep, 11> winsInRow{};
    std::array<BetStep, 11> lossesInRow{};
    std::array<BetStep, 11> winningProgs{};
    std::array<BetStep, 11> losingProgs{};
    std::array<BetStep, 100> combinations{};
    BetStep defaultStep{};
    int progReset = 0;
    // Bet tracking and win/loss tracking.
    bool roundOff = false;
    double betCeiling = 0;
    bool wlResetOn = false;
    int wlReset = 0;
    std::array<std::uint8_t, 21> wlAction{}; // counts -10..+10
    std::array<std::uint8_t, 21> wlUnits{};

    static BettingRules Of(const SettingsImage& s);
};

// Step n (1..10) of a decoded ten-step table; any other n, a count that has run past the
// table, reads no step (action 0, "do nothing").
inline BetStep StepOf(const std::array<BetStep, 11>& table, std::int64_t n) {
    return n >= 1 && n <= 10 ? table[static_cast<std::size_t>(n)] : BetStep{};
}

} // namespace qv
