// SPDX-License-Identifier: GPL-3.0-or-later
#include "composition.h"

namespace chartgen {

Composition::Composition(std::initializer_list<int> ranks) {
    for (int rank : ranks) {
        add(rank);
    }
}

void Composition::add(int rank) {
    ++counts_[rank];
    ++size_;
    hard_ += cardValue(rank);
}

void Composition::remove(int rank) {
    // Removing a rank the multiset lacks does nothing, so counts, size and hard total never go
    // negative.
    if (counts_[rank] == 0) {
        return;
    }
    --counts_[rank];
    --size_;
    hard_ -= cardValue(rank);
}

Composition Composition::with(int rank) const {
    Composition result = *this;
    result.add(rank);
    return result;
}

Composition Composition::plus(const Composition& other) const {
    Composition result = *this;
    for (int rank = 0; rank < kRanks; ++rank) {
        // Cards are added one by one through add, so size_ and hard_ stay in step with counts_.
        for (int i = 0; i < other.count(rank); ++i) {
            result.add(rank);
        }
    }
    return result;
}

std::uint64_t Composition::key() const {
    std::uint64_t key = 0;
    for (int rank = 0; rank < kRanks; ++rank) {
        // Each count gets six bits, so ten ranks use 60 bits and counts up to 63 fit. For example,
        // {A, A, 5} gives 2 | 1 << 24.
        key |= static_cast<std::uint64_t>(counts_[rank]) << (6 * rank);
    }
    return key;
}

} // namespace chartgen
