// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealerEnds.h"

#include <algorithm>
#include <unordered_map>

namespace qv::exact {

namespace {

constexpr int kMostDealerCards = 10; // a row of the card table
// While the states are built, an end e is marked as kEndMark + e.
constexpr int kEndMark = 60000;

// The end of a dealer hand of `cards` cards, or -1 while the dealer draws.
int EndOf(int hard, int aces, int cards, bool hitsSoft17) {
    const bool soft = aces > 0 && hard <= 11;
    const int total = soft ? hard + 10 : hard;
    if (total > 21) return kDealerBust;
    if (total > 17 || (total == 17 && !(soft && hitsSoft17))) return total;
    if (cards == kMostDealerCards) return total; // no room for another card: it stands
    return -1;
}

} // namespace

// What building the states needs beside them: each state's cards as a set and its hand.
struct DealerDraws::Builder {
    std::unordered_map<std::uint64_t, int> index{{0, 0}};
    std::vector<std::uint64_t> sets{0};
    std::vector<int> hards;
    std::vector<int> aces;
};

DealerDraws::DealerDraws(int upRank, bool hitsSoft17) : upRank_(upRank) {
    Builder b;
    b.hards.push_back(HardValueOf(upRank));
    b.aces.push_back(upRank == kAce ? 1 : 0);
    states_.push_back(State{});
    // States are added in order of cards drawn: a sweep in index order meets parents first.
    for (std::size_t s = 0; s < states_.size(); ++s)
        for (int r = 0; r < kRanks; ++r)
            states_[s].next[static_cast<std::size_t>(r)] =
                NextOf(b, static_cast<int>(s), r, hitsSoft17);
    // The ends follow the states in the work space.
    const auto states = static_cast<std::uint16_t>(states_.size());
    for (State& state : states_)
        for (std::uint16_t& next : state.next)
            if (next >= kEndMark) next = static_cast<std::uint16_t>(states + (next - kEndMark));
}

std::uint16_t DealerDraws::NextOf(Builder& b, int s, int r, bool hitsSoft17) {
    const auto from = static_cast<std::size_t>(s);
    if (s == 0 && r == BlackjackHoleRank(upRank_)) return kEndMark + kLeftOut;
    const int hard = b.hards[from] + HardValueOf(r);
    const int aces = b.aces[from] + (r == kAce ? 1 : 0);
    const int end = EndOf(hard, aces, states_[from].drawnCount + 2, hitsSoft17);
    if (end >= 0) return static_cast<std::uint16_t>(kEndMark + end);
    const std::uint64_t set = b.sets[from] + cardset::One(r);
    const auto [it, added] = b.index.emplace(set, static_cast<int>(states_.size()));
    if (added) {
        State state;
        state.drawn = states_[from].drawn;
        state.drawn[static_cast<std::size_t>(r)] += 1;
        state.drawnCount = states_[from].drawnCount + 1;
        states_.push_back(state);
        b.sets.push_back(set);
        b.hards.push_back(hard);
        b.aces.push_back(aces);
    }
    return static_cast<std::uint16_t>(it->second);
}

void DealerDraws::Ends(const RankCounts& shoe, DealerEnds& ends, std::vector<double>& work) const {
    const std::size_t states = states_.size();
    work.assign(states + kDealerEnds + 1, 0.0);
    work[0] = 1.0;
    for (std::size_t s = 0; s < states; ++s) {
        const double mass = work[s];
        const State& state = states_[s];
        const int left = shoe.total - state.drawnCount;
        if (mass == 0.0 || left <= 0) continue;
        const double share = mass / left;
        for (std::size_t r = 0; r < kRanks; ++r) {
            const int available = std::max(shoe.count[r] - state.drawn[r], 0);
            work[state.next[r]] += share * available;
        }
    }
    std::copy_n(work.begin() + static_cast<std::ptrdiff_t>(states), kDealerEnds, ends.begin());
}

} // namespace qv::exact
