// SPDX-License-Identifier: GPL-3.0-or-later
#include "dealer_table.h"

namespace chartgen {

DealerTable::DealerTable(const Shoe& shoeAfterUp, int upRank, bool hitsSoft17)
    : shoe_(shoeAfterUp), graph_(upRank, hitsSoft17) {
    cache_.reserve(1 << 14);
}

const DealerOdds& DealerTable::odds(const Composition& removed) {
    // Removed cards are keyed as a multiset, so player hands that hold the same cards in any order
    // share one entry.
    const std::uint64_t key = removed.key();
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        // Odds are computed only on a miss. The returned reference stays valid after later
        // inserts, because unordered_map keeps element references stable across a rehash.
        it = cache_.emplace(key, graph_.odds(shoe_.without(removed))).first;
    }
    return it->second;
}

} // namespace chartgen
