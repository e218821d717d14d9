// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a split turns out before its rows are played: the second cards the rows are dealt in
// turn, where a card of the pair splits again while fewer than four rows stand, and makes a row
// that stands on the pair after.

#include <array>
#include <vector>

#include "RankCounts.h"

namespace qv::exact {

inline constexpr int kMostRows = 4;

struct SplitShape {
    int rows = 2;
    std::array<bool, kMostRows> standsOnPair{};
    int pairCards = 2;    // the pair's cards out of the shoe, those the rows stand on included
    int otherSeconds = 0; // rows whose second card is not of the pair
    double probability = 1;
};

// The shoe of a split: less the up-card and the pair's two cards.
class SplitShoe {
public:
    // `shoe` is the shoe less the up-card.
    SplitShoe(const RankCounts& shoe, int pair, int decks);

    // The shoe with that many of the pair's cards out.
    RankCounts Less(int pairCards) const;
    // The cards that make the pair again, expected in that shoe: of the tens, only those of
    // the pair's own character (K-K is a pair, K-Q is not).
    double PairCardsLeft(int pairCards) const;
    // A card of the pair is left after the first two.
    bool Resplits() const { return PairCardsLeft(2) > 0.0; }
    // Every shape with its chance; the chances add up to 1.
    std::vector<SplitShape> Shapes() const;

private:
    void Shapes(SplitShape shape, int row, std::vector<SplitShape>& out) const;

    RankCounts shoe_; // less the pair
    int pair_;
    int decks_;
};

} // namespace qv::exact
