// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card.h"
#include "shoe.h"

#include "exact/DealerEnds.h"

#include <cstddef>

namespace chartgen {

// The probabilities of each final dealer total, indexed by the total (below 17 only for a hand
// of ten cards, which stands), and of bust at kDealerBust, joint with "the dealer has no
// blackjack". They add up to the probability that the dealer has no blackjack.
using DealerOdds = qv::exact::DealerEnds;
inline constexpr int kDealerBust = qv::exact::kDealerBust;

// Every way the dealer can play out a hand from one up-card: the table's own dealer draws
// (qv::exact::DealerDraws), over this tool's ranks.
class DealerGraph {
public:
    DealerGraph(int upRank, bool hitsSoft17);

    // Outcomes for the cards in `shoe`, which must no longer hold the up-card nor any other card
    // known to be out of play. The hole card that would make a blackjack is dropped.
    DealerOdds odds(const Shoe& shoe) const;

    int upRank() const { return upRank_; }

private:
    int upRank_;
    qv::exact::DealerDraws draws_;
};

// Value of standing on `playerTotal` (21 or below) against these dealer outcomes, in the same
// joint units: wins count +1, losses -1, each weighted by its probability.
double standValue(const DealerOdds& odds, int playerTotal);

// Probability that the dealer with this up-card has no blackjack, drawing the hole card from
// `shoe`.
double noBlackjackProbability(const Shoe& shoe, int upRank);

} // namespace chartgen
