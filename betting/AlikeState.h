// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Betting states that bet on alike. Two states that differ only in figures of the test (the
// total wagered, the counts of wins and losses) or in counts past every value a step of the
// settings reads bet on exactly alike, deal after deal; AlikeState makes them one state, so
// that whoever follows many states at once (the exact answer of a session) carries each once.

#include <cstddef>
#include <cstdint>

#include "BettingRules.h"
#include "BettingState.h"

namespace qv {

// The state that bets on as a given state does under those settings: the figures of the test
// cleared (TotalWagered, WinCount, LossCount, LastWinLossCount, WLShoeReset), and the streaks,
// the progressions' counts, the counts of a sequence and the shoe count held at the first
// value past the last one any step reads, where they only ever grow or start again from 0.
// Counts that nothing reads (the streaks with the progression off) are 0.
class AlikeStates {
public:
    explicit AlikeStates(const BettingRules& rules);
    BettingState operator()(BettingState state) const;

private:
    std::int64_t winStreak_, lossStreak_;
    std::uint64_t winProgs_, loseProgs_;
    bool shoesRead_ = false;
    std::uint64_t lastShoe_ = 0;
};

inline BettingState AlikeState(const BettingRules& rules, const BettingState& state) {
    return AlikeStates(rules)(state);
}

// A hash of a betting state that agrees with its ==: equal states hash alike.
struct BettingStateHash {
    std::size_t operator()(const BettingState& state) const;
};

} // namespace qv
