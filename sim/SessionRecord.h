// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one session of a run leaves behind: the raw counts and sums from which every figure
// of the report is computed, so that a report rebuilt from saved records (a merge) is
// exactly the report of the run.

#include <cstdint>
#include <string_view>

#include "engine/Counter.h"

namespace qv::sim {

// How a session ended: at its deal limit (None), at a bankroll stop limit, or at the floor:
// before a deal, its bankroll could not cover the bet.
enum class StopKind : std::uint8_t { None, Upper, Lower, Floor };

std::string_view StopName(StopKind stop); // "none", "upper", "lower", "floor"
bool ParseStop(std::string_view name, StopKind& stop);

struct SessionRecord {
    std::uint64_t session = 0;
    std::uint64_t seed = 0;
    std::uint64_t deals = 0;
    double startBankroll = 0;
    double finalBankroll = 0;
    double initialUnit = 0; // dollars per betting unit when the session began
    double totalBet = 0;    // money bet, doubles and split hands included
    double sumSquares = 0;  // sum over deals of (the deal's bankroll change) squared
    double flatResult = 0;  // sum over deals of the rows' results in bets: a one-bet-per-deal view
    double flatSquares = 0; // sum over deals of that result squared
    // Sums over deals of the squared distance from the session's mean: of the bankroll change,
    // and of the one-bet result. The spread of each, with all its digits.
    double changeSpread = 0;
    double flatSpread = 0;
    std::uint64_t wins = 0;   // deals the table counted as won
    std::uint64_t losses = 0; // deals the table counted as lost
    std::uint64_t longestWinStreak = 0;
    std::uint64_t longestLossStreak = 0;
    double largestBet = 0;
    double peakBankroll = 0;
    double lowestBankroll = 0; // the starting bankroll included
    double deepestDrawdown = 0;
    StopKind stop = StopKind::None;
    std::uint64_t upperResets = 0; // resets after winning the upper limit's amount
    std::uint64_t lowerResets = 0; // resets after losing the lower limit's amount
    std::uint64_t signature = 0;

    double Net() const { return finalBankroll - startBankroll; }
    std::uint64_t Pushes() const { return deals - wins - losses; }
    double PerDeal() const { return deals ? Net() / static_cast<double>(deals) : 0; }
    double PerMoneyBet() const { return totalBet != 0 ? Net() / totalBet : 0; }
    // The net result in initial units per deal: the progression's result beside a flat bet of
    // one initial unit.
    double PerUnitPerDeal() const { return initialUnit != 0 ? PerDeal() / initialUnit : 0; }
    double FlatPerDeal() const { return deals ? flatResult / static_cast<double>(deals) : 0; }
    std::uint64_t Resets() const { return SumUp(upperResets, lowerResets); }
    // The whole starting bankroll was lost at some point.
    bool WentBroke() const { return lowestBankroll <= 0; }
    // Bust: ended at the floor or at the lower stop limit, or lost the whole starting bankroll
    // (which a session that bets on below zero may do and play on).
    bool Ruined() const {
        return stop == StopKind::Floor || stop == StopKind::Lower || WentBroke();
    }
};

} // namespace qv::sim
