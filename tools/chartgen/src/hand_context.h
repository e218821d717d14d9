// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "dealer_table.h"
#include "shoe.h"

namespace chartgen {

// The setting in which player hands are valued: the dealer's up-card, the shoe without it and
// any cards out of play besides the hand itself (the other card of a split pair).
//
// Values are in joint units: the expected payoff in bets counted only when the dealer has no
// blackjack. Dividing by noBlackjack() of the hand gives the usual value once the dealer has
// checked; comparisons between actions for one hand need no division.
class HandContext {
public:
    HandContext(DealerTable& table, const Composition& outOfPlay);

    double stand(const Composition& hand) const;
    double bust(const Composition& hand) const { return -noBlackjack(hand); }
    double surrender(const Composition& hand) const { return -0.5 * noBlackjack(hand); }
    double noBlackjack(const Composition& hand) const;

    // Probability that the next card drawn after `hand` has this rank.
    double drawProbability(const Composition& hand, int rank) const;

    // Probability of being dealt exactly these cards, in any order, as the first ones.
    double dealProbability(const Composition& cards) const;

    int upRank() const { return table_.upRank(); }
    const Shoe& shoe() const { return shoe_; }
    const Composition& outOfPlay() const { return outOfPlay_; }
    DealerTable& table() const { return table_; }

private:
    DealerTable& table_;
    Composition outOfPlay_;
    Shoe shoe_;
};

} // namespace chartgen
