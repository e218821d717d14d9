// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cards counted by rank, as the analysis of a deal sees them: the ten ranks of the chart's
// columns (2..9, any ten-valued card, ace), so a chart column is a rank.

#include <array>
#include <cstdint>

namespace qv::exact {

inline constexpr int kRanks = 10;
inline constexpr int kTen = 8;
inline constexpr int kAce = 9;

// Value of a rank with an ace counted as 1.
constexpr int HardValueOf(int rank) {
    return rank == kAce ? 1 : rank == kTen ? 10 : rank + 2;
}

// The undealt cards of a shoe, per rank.
struct RankCounts {
    std::array<int, kRanks> count{};
    int total = 0;

    // A full shoe of that many decks: four cards of each rank a deck, sixteen tens.
    static RankCounts Decks(int decks) {
        RankCounts shoe;
        for (int r = 0; r < kRanks; ++r)
            shoe.count[static_cast<std::size_t>(r)] = decks * (r == kTen ? 16 : 4);
        shoe.total = decks * 52;
        return shoe;
    }
    int operator[](int rank) const { return count[static_cast<std::size_t>(rank)]; }
    void Remove(int rank, int n = 1) {
        count[static_cast<std::size_t>(rank)] -= n;
        total -= n;
    }
};

// A multiset of cards as one number: six bits a rank, so that adding a card adds a constant
// and two sets add as numbers (no rank of the analysis ever holds 64 cards).
namespace cardset {
constexpr std::uint64_t One(int rank) {
    return std::uint64_t{1} << (6 * rank);
}
constexpr int Count(std::uint64_t set, int rank) {
    return static_cast<int>((set >> (6 * rank)) & 63u);
}
} // namespace cardset

// The cards left when a set is taken out of a shoe.
inline RankCounts Without(RankCounts shoe, std::uint64_t set) {
    for (int r = 0; r < kRanks; ++r)
        shoe.Remove(r, cardset::Count(set, r));
    return shoe;
}

// The rank whose hole card gives the dealer a blackjack under this up-card, or -1.
constexpr int BlackjackHoleRank(int upRank) {
    return upRank == kAce ? kTen : upRank == kTen ? kAce : -1;
}

} // namespace qv::exact
