// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dealer's ends against one up-card for the shoe less any set of cards, each set computed
// once.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "DealerEnds.h"
#include "RankCounts.h"

namespace qv::exact {

class DealerTable {
public:
    // `shoe` is the shoe less the up-card.
    DealerTable(const RankCounts& shoe, int upRank, bool hitsSoft17)
        : shoe_(shoe), draws_(upRank, hitsSoft17) {}

    // The dealer's ends with that set of cards also out of the shoe. The reference stays
    // valid as long as the table.
    const DealerEnds& EndsWithout(std::uint64_t out) {
        const auto [it, added] = cache_.try_emplace(out);
        if (added) draws_.Ends(Without(shoe_, out), it->second, work_);
        return it->second;
    }

    const RankCounts& Shoe() const { return shoe_; }
    int UpRank() const { return draws_.UpRank(); }

private:
    RankCounts shoe_;
    DealerDraws draws_;
    std::unordered_map<std::uint64_t, DealerEnds> cache_;
    std::vector<double> work_;
};

} // namespace qv::exact
