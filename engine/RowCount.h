// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running count of one row of the card table: how many cards it holds, their value with
// aces as 1, and how many of them are aces. Kept as cards come and go so that totals need
// no scan of the row.

#include <array>
#include <bit>
#include <cstdint>

#include "Cards.h"

namespace qv {

struct RowCount {
    std::int8_t cards = 0;
    std::int8_t hard = 0;
    std::int8_t aces = 0;
    std::int8_t unused = 0; // makes the count one 32-bit word, so a card adds in one step
};

namespace detail {
// What one card of each rank character adds to a row's count, as one word. No field of a
// row can pass 127, so the fields never carry into each other.
constexpr std::array<std::uint32_t, 256> MakeCardCounts() {
    std::array<std::uint32_t, 256> counts{};
    for (int i = 0; i < 256; ++i) {
        const char rank = static_cast<char>(i);
        const RowCount one{1, static_cast<std::int8_t>(HardValue(rank)),
                           static_cast<std::int8_t>(rank == 'A'), 0};
        counts[static_cast<std::size_t>(i)] = std::bit_cast<std::uint32_t>(one);
    }
    return counts;
}
inline constexpr std::array<std::uint32_t, 256> kCardCounts = MakeCardCounts();
} // namespace detail

// The row's best blackjack total: with aces as 1, one ace counts 11 when that does not pass 21
// (two never can).
constexpr bool IsSoft(RowCount row) {
    return row.aces > 0 && row.hard <= 11;
}
constexpr int BestTotal(RowCount row) {
    return row.hard + (IsSoft(row) ? 10 : 0);
}

inline void AddCard(RowCount& row, char rank) {
    row = std::bit_cast<RowCount>(std::bit_cast<std::uint32_t>(row) +
                                  detail::kCardCounts[static_cast<unsigned char>(rank)]);
}

inline void RemoveCard(RowCount& row, char rank) {
    row = std::bit_cast<RowCount>(std::bit_cast<std::uint32_t>(row) -
                                  detail::kCardCounts[static_cast<unsigned char>(rank)]);
}

} // namespace qv
