// SPDX-License-Identifier: GPL-3.0-or-later
#include "shoe.h"

namespace chartgen {

Shoe Shoe::ofDecks(int decks) {
    Shoe shoe;
    for (int rank = 0; rank < kRanks; ++rank) {
        // The ten rank counts kTensPerDeck cards per deck, because it stands for every ten-valued
        // card. Every other rank counts kCardsPerRank.
        shoe.counts_[rank] = decks * (rank == kTen ? kTensPerDeck : kCardsPerRank);
        shoe.total_ += shoe.counts_[rank];
    }
    return shoe;
}

double Shoe::drawProbability(int rank) const {
    // An empty shoe reports 0 instead of dividing by zero.
    if (total_ == 0) {
        return 0.0;
    }
    return static_cast<double>(counts_[rank]) / total_;
}

void Shoe::remove(int rank) {
    // Removing a rank that has no cards left changes nothing. So without() stops at zero instead
    // of going negative.
    if (counts_[rank] > 0) {
        --counts_[rank];
        --total_;
    }
}

Shoe Shoe::without(const Composition& cards) const {
    Shoe result = *this;
    for (int rank = 0; rank < kRanks; ++rank) {
        for (int i = 0; i < cards.count(rank); ++i) {
            result.remove(rank);
        }
    }
    return result;
}

} // namespace chartgen
