// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card.h"
#include "chart.h"
#include "dealer_table.h"
#include "rules.h"

#include <array>

namespace chartgen {

// Values of splitting each pair against one up-card (joint units, see HandContext), indexed by
// the pair's rank.
using PairSplitValues = std::array<double, kRanks>;

struct OptimalSplitValues {
    PairSplitValues doubleAfterSplit{};
    PairSplitValues noDoubleAfterSplit{};
};

// Splits whose hands are played optimally, for both doubling rules at once.
OptimalSplitValues optimalSplitValues(DealerTable& table, int decks);

// Value of splitting one pair whose hands are played by the chart column. The pair is split
// again while the player has fewer than four hands; a pair dealt after that stands.
double chartSplitValue(DealerTable& table, const ChartColumn& column, const RuleSet& rules,
                       int pairRank);

// How many of the cards left would make the pair again: cards of the same rank character (for
// ten-valued cards, only the same one of T, J, Q, K).
double resplitCards(const Shoe& shoeAfterPair, int pairRank, int decks);

} // namespace chartgen
