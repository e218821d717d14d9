// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The betting states of one deal with their probabilities: equal states added into one entry.
// An open-addressed index over a dense list, cleared in time proportional to its size.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "betting/AlikeState.h"

namespace qv::exact {

class StateTable {
public:
    struct Entry {
        BettingState state;
        double probability = 0;
        // The probability times the expected total bet of the sessions in this state.
        double betWeight = 0;
        std::size_t hash = 0;
    };

    // The most memory a state takes: its entry in a list grown by doubling, and four slots of
    // the index, which is kept at most half full and doubles.
    static constexpr std::size_t BytesPerState() {
        return 2 * sizeof(Entry) + 4 * sizeof(std::uint32_t);
    }

    std::size_t Size() const { return entries_.size(); }
    const Entry& At(std::size_t i) const { return entries_[i]; }

    void Clear() {
        entries_.clear();
        std::fill(index_.begin(), index_.end(), 0u);
    }

    void Add(const BettingState& state, double probability, double betWeight) {
        if ((entries_.size() + 1) * 2 > index_.size()) Grow();
        const std::size_t hash = BettingStateHash{}(state);
        std::size_t slot = hash & mask_;
        while (const std::uint32_t at = index_[slot]) {
            Entry& e = entries_[at - 1];
            if (e.hash == hash && e.state == state) {
                e.probability += probability;
                e.betWeight += betWeight;
                return;
            }
            slot = (slot + 1) & mask_;
        }
        entries_.push_back({state, probability, betWeight, hash});
        index_[slot] = static_cast<std::uint32_t>(entries_.size());
    }

    // Removes the entries `remove` picks; the others keep their order.
    template <class Pick> void RemoveIf(Pick&& remove) {
        const auto end = std::remove_if(entries_.begin(), entries_.end(), remove);
        if (end == entries_.end()) return;
        entries_.erase(end, entries_.end());
        Reindex();
    }

private:
    void Grow() {
        index_.assign(std::max<std::size_t>(64, index_.size() * 2), 0u);
        Reindex();
    }

    void Reindex() {
        std::fill(index_.begin(), index_.end(), 0u);
        mask_ = index_.size() - 1;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            std::size_t slot = entries_[i].hash & mask_;
            while (index_[slot] != 0)
                slot = (slot + 1) & mask_;
            index_[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> index_; // entry + 1, or 0 for a free slot
    std::size_t mask_ = 0;
};

} // namespace qv::exact
