// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the dealer's hand ends, for one up-card, from any shoe.
//
// The dealer's hole card and draws are taken from the cards left after everything the players
// hold: in a shuffled shoe the hole card dealt before the players drew has the same chances as
// one dealt after them. A hole card that makes a blackjack is left out, so the chances are
// joint with "the dealer has no blackjack" (that deal ends before anyone plays).

#include <array>
#include <cstdint>
#include <vector>

#include "RankCounts.h"

namespace qv::exact {

// The dealer's final total 0..21 (below 17 only for a hand of ten cards, which stands), or
// bust.
inline constexpr int kDealerBust = 22;
inline constexpr int kDealerEnds = 23;
using DealerEnds = std::array<double, kDealerEnds>;

// The result of a row standing on `total` with `stake` bets against a dealer's end.
constexpr int RowResultAgainst(int total, int stake, int dealerEnd) {
    if (dealerEnd == kDealerBust || dealerEnd < total) return stake;
    return dealerEnd == total ? 0 : -stake;
}

class DealerDraws {
public:
    DealerDraws(int upRank, bool hitsSoft17);

    // The chances of each end for the undealt cards `shoe`: the up-card and every card known
    // to be out of the shoe are already taken from it. `work` is scratch space.
    void Ends(const RankCounts& shoe, DealerEnds& ends, std::vector<double>& work) const;

    int UpRank() const { return upRank_; }
    std::size_t States() const { return states_.size(); }

private:
    // The cards drawn after the up-card, the hole card included, while the dealer must draw.
    // Every order of drawing a multiset leads to the same state, so a state's chance is the
    // sum over its parents, and one sweep in order of cards drawn gives every end.
    struct State {
        std::array<std::int16_t, kRanks> drawn{};
        int drawnCount = 0;
        // Where a card of each rank leads, as an index of the sweep's work space: a later
        // state, the end e at States() + e, or kLeftOut past them (a blackjack's hole card).
        std::array<std::uint16_t, kRanks> next{};
    };
    static constexpr int kLeftOut = kDealerEnds;

    struct Builder;
    std::uint16_t NextOf(Builder& b, int state, int rank, bool hitsSoft17);

    int upRank_;
    std::vector<State> states_;
};

} // namespace qv::exact
