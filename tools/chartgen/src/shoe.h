// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card.h"
#include "composition.h"

#include <array>

namespace chartgen {

// The undealt cards, counted per rank.
class Shoe {
public:
    static Shoe ofDecks(int decks);

    int count(int rank) const { return counts_[rank]; }
    int total() const { return total_; }
    double drawProbability(int rank) const;

    void remove(int rank);
    Shoe without(const Composition& cards) const;

private:
    std::array<int, kRanks> counts_{};
    int total_ = 0;
};

} // namespace chartgen
