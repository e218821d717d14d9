// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace chartgen {

// A multiset of cards: how many of each rank a hand (or a set of removed cards) holds.
class Composition {
public:
    Composition() = default;
    Composition(std::initializer_list<int> ranks);

    int count(int rank) const { return counts_[rank]; }
    int size() const { return size_; }
    int hardTotal() const { return hard_; }
    bool isSoft() const { return counts_[kAce] > 0 && hard_ + 10 <= 21; }
    int total() const { return isSoft() ? hard_ + 10 : hard_; }
    bool isBust() const { return hard_ > 21; }

    void add(int rank);
    void remove(int rank);
    Composition with(int rank) const;
    Composition plus(const Composition& other) const;

    // Unique key of the multiset: six bits per rank. Keys add up like the multisets do.
    std::uint64_t key() const;

private:
    std::array<std::uint8_t, kRanks> counts_{};
    int size_ = 0;
    int hard_ = 0;
};

} // namespace chartgen
