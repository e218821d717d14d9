// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "dealer.h"
#include "shoe.h"

#include <cstdint>
#include <unordered_map>

namespace chartgen {

// Dealer outcomes for one up-card and one shoe, remembered per set of removed player cards.
class DealerTable {
public:
    // `shoeAfterUp` no longer holds the up-card.
    DealerTable(const Shoe& shoeAfterUp, int upRank, bool hitsSoft17);

    const DealerOdds& odds(const Composition& removed);

    int upRank() const { return graph_.upRank(); }
    const Shoe& shoe() const { return shoe_; }

private:
    Shoe shoe_;
    DealerGraph graph_;
    std::unordered_map<std::uint64_t, DealerOdds> cache_;
};

} // namespace chartgen
