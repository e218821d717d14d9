#pragma once

#include "card.h"
#include "shoe.h"

#include <array>
#include <cstdint>
#include <vector>

namespace chartgen {

// Final dealer totals 17, 18, 19, 20, 21 (indices 0..4) and bust (index 5).
inline constexpr int kDealerOutcomes = 6;
inline constexpr int kDealerBust = 5;

// Joint probabilities of each final dealer outcome together with "the dealer has no blackjack".
// They add up to the probability that the dealer has no blackjack.
using DealerOdds = std::array<double, kDealerOutcomes>;

// Every way the dealer can play out a hand from one up-card, as a graph over the multisets of
// cards drawn after the up-card. The next card's probability depends only on the multiset drawn
// so far, so paths that reach the same multiset merge, and one forward sweep over the graph
// yields the outcome probabilities for any shoe.
class DealerGraph {
public:
    DealerGraph(int upRank, bool hitsSoft17);

    // Outcomes for the cards in `shoe`, which must no longer hold the up-card nor any other card
    // known to be out of play. The hole card that would make a blackjack is dropped.
    DealerOdds odds(const Shoe& shoe) const;

    int upRank() const { return upRank_; }
    std::size_t stateCount() const { return states_.size(); }

private:
    struct State {
        std::array<std::uint8_t, kRanks> drawn{};
        int drawnCount = 0;
        // Next state index, or a terminal code below zero (see dealer.cpp).
        std::array<std::int16_t, kRanks> next{};
    };

    void build(bool hitsSoft17);

    int upRank_;
    std::vector<State> states_;
};

// Value of standing on `playerTotal` (21 or below) against these dealer outcomes, in the same
// joint units: wins count +1, losses -1, each weighted by its probability.
double standValue(const DealerOdds& odds, int playerTotal);

// Probability that the dealer with this up-card has no blackjack, drawing the hole card from
// `shoe`.
double noBlackjackProbability(const Shoe& shoe, int upRank);

} // namespace chartgen
