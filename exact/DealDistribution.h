// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outcome distribution of one deal for player 1, computed rather than dealt: every way a
// deal from a continuous shuffle can end for player 1, as the betting part is handed it, with
// its probability.
//
// With a continuous shuffle every deal starts from a full shoe, so deals are independent and
// alike: this one distribution drives a bankroll from deal to deal. The other players at the
// table change nothing in it: their cards are taken from the shoe at points that depend only on
// cards already dealt, which leaves the chances of every later card as they were.

#include <array>
#include <string>
#include <vector>

#include "RuleSets.h"
#include "engine/StrategyChart.h"

namespace qv::exact {

// One way a deal can end for player 1.
struct DealEnding {
    // Player 1's rows as settled, in bets: 1 a win, -1 a loss, 1.5 a blackjack, 2 and -2 a
    // doubled row, -0.5 a surrender, 0 a push or a row not played.
    std::array<float, 4> rows{};
    int rowsInPlay = 1; // rows holding cards: 1, or 2 to 4 after splits
    double probability = 0;

    double Result() const { return double{rows[0]} + rows[1] + rows[2] + rows[3]; }
};

struct DealDistribution {
    // Distinct endings, most probable first.
    std::vector<DealEnding> endings;

    double TotalProbability() const;
    // The flat-bet result of a deal, in bets: its mean and standard deviation.
    double Mean() const;
    double StandardDeviation() const;
};

// Why the analysis cannot follow this chart as the table plays it, or an empty text when it
// can: the rows of totals must hold only H, S, D, d, R and Q (the pair rows may hold anything;
// only Y splits).
std::string ChartProblem(const StrategyChart& chart);

// The distribution of one deal played by the chart under the rules. The chart must have no
// ChartProblem (std::invalid_argument otherwise).
//
// All but splits of pairs other than aces is exact: every card of player 1's row and of the
// dealer's hand is drawn from the shoe less the cards out. Other splits, with resplits up to
// four rows, are exact in how many rows there are and which of them stand on a pair dealt
// again; each row's chances against the dealer count its own cards and the pair cards out, the
// other rows' second cards as shares of a pair card put back, and more than three pair cards
// out by extrapolation from two and three. A split's mean is then within about 1e-5 of the
// split followed card by card (CardByCardSplit). The rows of one split are joined as
// independent of each other given the dealer's total, which leaves each row's chances, and so
// the mean, as they are, but not quite how the rows' results go together (a row that drew
// small cards leaves larger ones to the next): splits are about 2 % of deals, and from two
// decks the endings of two or more rows are off by up to a tenth of their own probability,
// about 1e-4 of the whole distribution; from six decks the table's counts of ten million deals
// do not tell them apart.
DealDistribution ComputeDealDistribution(const GameRules& rules, const StrategyChart& chart);

} // namespace qv::exact
