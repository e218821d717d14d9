// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace chartgen {

// Cards are counted by rank index: 0 is the ace, 1..8 are the twos to nines and 9 holds every
// ten-valued card (ten, jack, queen, king).
inline constexpr int kRanks = 10;
inline constexpr int kAce = 0;
inline constexpr int kTen = 9;

// Cards of one ten-valued rank character per deck, and all ten-valued cards per deck.
inline constexpr int kCardsPerRank = 4;
inline constexpr int kTensPerDeck = 16;

// Hard value of a rank: the ace counts 1.
constexpr int cardValue(int rank) {
    return rank + 1;
}

// Rank index of a card value 1..10.
constexpr int rankOfValue(int value) {
    return value - 1;
}

} // namespace chartgen
