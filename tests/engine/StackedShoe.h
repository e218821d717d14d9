// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted shoes: "AH KS 5 T" deals those cards in that order (a bare rank is a spade).

#include <sstream>
#include <string>
#include <vector>

#include "TableAccess.h"
#include "engine/Table.h"

namespace qv::test {

inline std::vector<CardName> Cards(const std::string& text) {
    std::vector<CardName> cards;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        cards.push_back({token[0], token.size() > 1 ? token[1] : 'S'});
    return cards;
}

inline void Stack(Table& table, const std::string& text) {
    const auto cards = Cards(text);
    test::Inside(table).shoe.Stack(cards);
}

// The ranks of one row of the card table, as a string.
inline std::string Row(const Table& table, int rowStart) {
    std::string s;
    for (int i = rowStart; i < rowStart + 10 && table.Cards()[i] != 0; ++i)
        s += table.Cards()[i];
    return s;
}

} // namespace qv::test
