// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"
#include "dealer_table.h"
#include "rules.h"

namespace chartgen {

// Expected return, in initial bets, of a round flat-bet and played by the chart column, given
// the dealer's up-card of `table` (its shoe less the up-card is the shoe of the round). Counts
// the 3:2 blackjack payout, the dealer's blackjack (which takes one bet, or pushes a player's
// blackjack) and splits as approximated in split.h.
double expectedReturnGivenUpCard(DealerTable& table, const ChartColumn& column,
                                 const RuleSet& rules);

} // namespace chartgen
