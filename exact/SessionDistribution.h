// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact answer of a session: the probability of every betting state, deal by deal, with
// every deal's outcome drawn from the distribution of one deal of a continuous shuffle. Each
// state is settled by the betting part itself for every outcome it can tell apart, and equal
// states are carried as one, with the total bet as its expectation in that state.
//
// A session ends before a deal when the bankroll cannot cover the next bet (the floor, unless
// it is off), after a deal that reaches a stop limit, and at the deal limit.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DealDistribution.h"
#include "betting/BettingRules.h"

namespace qv::exact {

// The outcomes of one deal grouped by what the betting part can tell apart: the rows' results
// of one group are settled alike at every bet, in money, counts and steps.
struct SettledOutcome {
    std::array<float, 4> rows{};
    int rowsInPlay = 1;
    double probability = 0;
};
std::vector<SettledOutcome> OutcomesToSettle(const DealDistribution& deal,
                                             const BettingRules& rules);

struct SessionPlan {
    const BettingRules* rules = nullptr;
    std::vector<SettledOutcome> outcomes;
    std::uint64_t deals = 1000;
    bool floor = true;
    // Every deal begins a new shoe, as a continuous shuffle does at the table; otherwise no
    // deal does (the caller refuses settings that would need the shoes of a shoe game).
    bool newShoeEachDeal = true;
    // The memory the states may take; past it the answer is not computed.
    std::size_t memoryBytes = std::size_t{150} << 20;
    // A state less likely than this is left out, and its chance added to what was left out:
    // the far tails of the bankroll (a thousand blackjacks in a row) would otherwise be
    // carried for nothing.
    double negligible = 1e-20;
    // Every state settled alone, even where states of one bankroll column could be settled
    // together (for tests: the two ways must agree).
    bool statesAlone = false;
    // Called after each deal with the deals done; may be empty.
    std::function<void(std::uint64_t)> progress;
};

// How sessions ended, as probabilities.
struct SessionEnds {
    double floor = 0;     // the bankroll could not cover the next bet
    double lowerStop = 0; // at or below the lower stop limit
    double upperStop = 0; // at or above the upper stop limit
    double dealLimit = 0; // played every deal
    double Bust() const { return floor + lowerStop; }
    double Total() const { return floor + lowerStop + upperStop + dealLimit; }
};

struct SessionDistribution {
    // Empty when the answer was computed; otherwise why not (too many states).
    std::string refusal;
    SessionEnds ends;
    double startBankroll = 0;
    // The final bankroll: each value with its probability.
    std::map<double, double> finalBankroll;
    double meanFinalBankroll = 0;
    double meanTotalBet = 0;
    // bustByDeals[d]: the chance that a session has gone bust within d deals (d = 0..deals).
    std::vector<double> bustByDeals;
    // The chance of the sessions in states left out as negligible: no chance above is more
    // than this from its exact value, besides the rounding of the arithmetic.
    double leftOut = 0;
    // How far the chances of the states of a deal, the sessions ended by then and those left
    // out strayed from adding up to 1, at the deal where they strayed the most.
    double largestStray = 0;
    std::size_t mostStates = 0; // the most states carried at once
    std::uint64_t dealsComputed = 0;

    bool Computed() const { return refusal.empty(); }
    // The bankroll that at least `share` (0..1) of the sessions ended at or below.
    double FinalPercentile(double share) const;
    // The result per money bet: the mean change of the bankroll over the mean total bet.
    double ResultPerMoneyBet() const;
};

SessionDistribution ComputeSessions(const SessionPlan& plan);

} // namespace qv::exact
