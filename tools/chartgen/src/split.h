// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace chartgen {

// Resplitting, approximated. Each split hand starts with one card of the pair and is valued by
// averaging over its second card, with the other card of the pair out of play. When a second
// card makes the pair again and the player still has fewer than `maxHands` hands, that hand is
// split once more. The second cards dealt to the hands are removed from the shoe as they come,
// so the chance of making the pair again follows them; the cards the hands draw after their
// second card are not, and each hand's value assumes only the pair's cards out of play.

inline constexpr int kMaxHands = 4;

struct SplitHandCounts {
    double plain = 0.0;   // finished hands whose second card did not make the pair
    double unsplit = 0.0; // hands that made the pair again when no further split was possible
};

// Expected numbers of finished hands of each kind from one split of a pair, when `resplitCards`
// of the `cardsLeft` cards would make the pair again.
SplitHandCounts expectedSplitHands(double resplitCards, int cardsLeft, int maxHands);

struct SplitInputs {
    // One hand averaged over all its second cards, none of them split again.
    double averageHand = 0.0;
    // The hand whose second card made the pair, not split again, as counted in averageHand.
    double pairCard = 0.0;
    // That hand when the player already holds the most hands allowed.
    double pairAtLimit = 0.0;
    double resplitCards = 0.0;
    int cardsLeft = 0;
    bool resplit = false; // whether a pair made again is split again
};

// Value of splitting the pair: all hands together.
double splitValue(const SplitInputs& in, int maxHands = kMaxHands);

} // namespace chartgen
