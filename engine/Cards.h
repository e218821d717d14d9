// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card names, rank values and the ordered deck.

#include <array>
#include <cstdint>

namespace qv {

// A card as the shoe holds it: rank character then suit character.
struct CardName {
    char rank = 0;
    char suit = 0;
    friend bool operator==(const CardName&, const CardName&) = default;
};

inline constexpr std::array<char, 13> kRanks = {'2', '3', '4', '5', '6', '7', '8',
                                                '9', 'T', 'J', 'Q', 'K', 'A'};
inline constexpr std::array<char, 4> kSuits = {'H', 'D', 'S', 'C'};

// Chart index character of a rank: digits stay, tens become ':', an ace ';'.
constexpr char ConvertTens(char rank) {
    switch (rank) {
    case 'T':
    case 'J':
    case 'Q':
    case 'K': return ':';
    case 'A': return ';';
    default: return rank;
    }
}

namespace detail {
constexpr std::array<std::int8_t, 256> MakeValues() {
    std::array<std::int8_t, 256> v{};
    for (char c = '2'; c <= '9'; ++c)
        v[static_cast<unsigned char>(c)] = c - '0';
    for (char c : {'T', 'J', 'Q', 'K'})
        v[static_cast<unsigned char>(c)] = 10;
    v['A'] = 11;
    return v;
}
inline constexpr std::array<std::int8_t, 256> kValues = MakeValues();
} // namespace detail

// Blackjack value of a rank character: 2..10, 11 for an ace, 0 for an empty slot or
// any other character.
constexpr int CardValue(char rank) {
    return detail::kValues[static_cast<unsigned char>(rank)];
}

namespace detail {
constexpr std::array<std::int8_t, 256> MakeColumns() {
    std::array<std::int8_t, 256> c{};
    for (int i = 0; i < 256; ++i)
        c[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(ConvertTens(static_cast<char>(i)) - '2');
    return c;
}
inline constexpr std::array<std::int8_t, 256> kColumns = MakeColumns();
} // namespace detail

// The chart column of a rank character: ConvertTens(rank) - '2' (0..7 for 2..9, 8 for tens,
// 9 for an ace), read from a table.
constexpr int ChartColumn(char rank) {
    return detail::kColumns[static_cast<unsigned char>(rank)];
}

// Value of a rank character with an ace counted as 1.
constexpr int HardValue(char rank) {
    return rank == 'A' ? 1 : CardValue(rank);
}

// One ordered deck: hearts 2..A, diamonds, spades, clubs.
constexpr std::array<CardName, 52> DeckTemplate() {
    std::array<CardName, 52> deck{};
    int i = 0;
    for (char suit : kSuits)
        for (char rank : kRanks)
            deck[i++] = CardName{rank, suit};
    return deck;
}

} // namespace qv
