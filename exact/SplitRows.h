// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Player 1's splits against one up-card: the rows a pair is split into, each played by the
// chart, and their results against the dealer.

#include "DealerTable.h"
#include "EndingTally.h"
#include "RowPlay.h"

namespace qv::exact {

struct PairDealt {
    int rank = 0;           // the pair's rank (two tens: the same ten, K-K)
    double probability = 0; // of the pair and the up-card, the dealer's blackjack not excluded
};

// Adds the endings of splitting the pair: two to four rows, as the table splits them. The
// dealer's ends and the rules come from `dealer` and `rules` (rules.afterSplit is set).
void AddSplits(const PairDealt& pair, const RowRules& rules, int decks, DealerTable& dealer,
               EndingTally& tally);

} // namespace qv::exact
