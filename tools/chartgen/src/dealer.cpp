// SPDX-License-Identifier: GPL-3.0-or-later
#include "dealer.h"

#include <vector>

namespace chartgen {

namespace {

// The rank of the dealer's draws for a rank of this tool: 2..9 first, then tens, then aces.
int DrawsRank(int rank) {
    // Twos to nines (ranks 1..8) become 0..7. Aces and tens become the draws' own ace and ten
    // indices.
    return rank == kAce ? qv::exact::kAce : rank == kTen ? qv::exact::kTen : rank - 1;
}

} // namespace

DealerGraph::DealerGraph(int upRank, bool hitsSoft17)
    : upRank_(upRank), draws_(DrawsRank(upRank), hitsSoft17) {}

DealerOdds DealerGraph::odds(const Shoe& shoe) const {
    qv::exact::RankCounts counts;
    for (int rank = 0; rank < kRanks; ++rank) {
        // The shoe's counts are re-indexed into the dealer draws' rank order, with the same total.
        counts.count[static_cast<std::size_t>(DrawsRank(rank))] = shoe.count(rank);
    }
    counts.total = shoe.total();
    DealerOdds result{};
    std::vector<double> work;
    draws_.Ends(counts, result, work);
    return result;
}

double standValue(const DealerOdds& odds, int playerTotal) {
    double value = 0.0;
    // Each dealer end is weighted by its probability. These probabilities sum to the no-blackjack
    // probability, so the result stays in joint units.
    for (int end = 0; end < qv::exact::kDealerEnds; ++end) {
        value +=
            odds[static_cast<std::size_t>(end)] * qv::exact::RowResultAgainst(playerTotal, 1, end);
    }
    return value;
}

double noBlackjackProbability(const Shoe& shoe, int upRank) {
    // Only an ace or ten up-card can make a blackjack: the ace needs a ten in the hole and the ten
    // needs an ace.
    if (upRank == kAce) {
        return 1.0 - shoe.drawProbability(kTen);
    }
    if (upRank == kTen) {
        return 1.0 - shoe.drawProbability(kAce);
    }
    return 1.0;
}

} // namespace chartgen
