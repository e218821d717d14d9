// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the betting part reads of a test's settings, decoded once when the test is set up
// (options/TestSetup.h): the money a test starts with, the unit, the table and bankroll limits,
// the special counts, the progression's steps in units and the trackings' steps.

#include <array>
#include <cstdint>

namespace qv {

// A step of the progression or of the win/loss tracking, its amount in units (or a factor).
struct BetStep {
    std::uint8_t action = 0; // a BetAction
    std::uint8_t endSeq = 0;
    std::uint8_t kind = 0; // combination steps only: 1 a winning, 2 a losing progression
    float units = 0;
};

// How a deal is settled under a test's settings: the whole of the settlement, or one of two
// shorter ways for settings that ask for less, each doing just what the whole would do.
enum class SettlePlan : std::uint8_t {
    Flat,    // flat bets: the money, the counts and the streaks
    Streaks, // a progression of the streak tables alone, such as a Martingale
    Steps,   // the whole settlement: any step, tracking, limit or count twice
};

// What a bankroll limit does when the bankroll reaches it.
enum class LimitUse : std::uint8_t { None = 0, Stop = 1, Reset = 2 };

struct BettingRules {
    // --- the money of a test ---
    double startBankroll = 0; // dollars
    bool unitInPercent = false;
    float unitDollars = 0; // the unit given as dollars
    float unitShare = 0;   // the unit given as a share of the bankroll: 1 percent is 0.01
    // The progression and the two trackings as the settings switch them on; Normal Play's
    // typed bets switch them off for a while.
    bool progression = false;
    bool winLossTracking = false;
    bool betTracking = false;
    float startBet = 0; // units a progression starts from
    // Sequences are counted: the win/loss tracking or the wins-and-losses table reads them.
    bool countsSequences = false;
    // The way a deal is settled: SettlePlan::Flat for flat bets (no progression, no tracking,
    // no bankroll limit, a unit in dollars), Streaks for a progression of the streak tables
    // alone (besides: no step that ends a sequence, no wins-and-losses table, no default
    // action, no reset after shoes, nothing counted twice).
    SettlePlan plan = SettlePlan::Steps;

    // --- limits ---
    LimitUse upper = LimitUse::None;
    LimitUse lower = LimitUse::None;
    bool bankrollLimits = false; // either limit stops or resets
    // Where a test starts the bankroll limits, and the amounts a reset moves them by.
    double upperLimit = 0;
    double lowerLimit = 0;
    int upperStep = 0;
    int lowerStep = 0;
    // The table limits on a bet, in dollars.
    float betLow = 0;
    float betHigh = 0;

    // --- special combinations counted twice ---
    bool blackjackTwice = false;
    bool doubleWinTwice = false;
    bool doubleLossTwice = false;
    bool splitWinTwice = false;
    bool splitLossTwice = false;
    bool anyTwice = false; // any of the three above (the rows of a deal that was not split)

    // --- the progression: steps 1..10 of the four ten-step tables (entry 0 does nothing), the
    // steps of the wins-and-losses table, the default action and the shoe count it resets at ---
    std::array<BetStep, 11> winsInRow{};
    std::array<BetStep, 11> lossesInRow{};
    std::array<BetStep, 11> winningProgs{};
    std::array<BetStep, 11> losingProgs{};
    std::array<BetStep, 100> combinations{};
    bool combinationSteps = false; // an entry of the wins-and-losses table does something
    BetStep defaultStep{};
    int progReset = 0;

    // --- bet tracking and win/loss tracking ---
    bool roundOff = false;
    float betCeiling = 0;
    bool wlResetOn = false;
    int wlReset = 0;
    std::array<BetStep, 21> winLossSteps{}; // counts -10..+10, amounts in whole units
};

// Step n (1..10) of a decoded ten-step table; any other n, a count that has run past the
// table, reads no step (action 0, "do nothing").
inline BetStep StepOf(const std::array<BetStep, 11>& table, std::int64_t n) {
    return n >= 1 && n <= 10 ? table[static_cast<std::size_t>(n)] : BetStep{};
}

// The entry of the wins-and-losses table for the counts of a sequence: wins * 10 + losses,
// where a count above 9 adds nothing. Always 0..99.
inline int CombinationIndex(std::uint64_t wins, std::uint64_t losses) {
    return (wins <= 9 ? static_cast<int>(wins) * 10 : 0) +
           (losses <= 9 ? static_cast<int>(losses) : 0);
}

} // namespace qv
