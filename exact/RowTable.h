// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A split row's chances of each result together with each end of the dealer, and the ways rows
// are joined.

#include <array>
#include <vector>

#include "DealerTable.h"
#include "SplitShapes.h"

namespace qv::exact {

inline constexpr int kResults = 5; // a split row ends at -2, -1, 0, 1 or 2 bets

// By result + 2, then the dealer's end.
using RowTable = std::array<DealerEnds, kResults>;

// A row standing on `total` with `stake` bets, with this chance, against the dealer's ends.
void AddResult(RowTable& table, int total, int stake, double probability, const DealerEnds& d);
void AddScaled(RowTable& table, const RowTable& other, double scale);
// The busts of a row, by stake (1, 2), take what the row's stands leave of `dealer`: the
// dealer's ends over all the row's ends.
void AddBusts(RowTable& table, const DealerEnds& dealer, const std::array<double, 3>& busts);
// two + steps * (three - two), no chance below 0.
RowTable Extrapolated(const RowTable& two, const RowTable& three, double steps);
// The dealer's ends over all the row's results.
DealerEnds DealerEndsOf(const RowTable& table);
// The chances of each result given each end of the dealer.
RowTable GivenTheDealer(const RowTable& table);
// Adds to `joint` (by result + 2 of the first row, plus 5 times that of the second) two rows
// independent of each other given the dealer's end, with `scale` times these dealer's ends.
void JoinTwo(const RowTable& first, const RowTable& second, const DealerEnds& dealer, double scale,
             std::array<double, kResults * kResults>& joint);
// The chances of the results of `rows` rows (row 0 the lowest digit in base 5), independent of
// each other given the dealer's end, whose chances are `dealer`.
std::vector<double> JoinGivenTheDealer(const std::array<RowTable, kMostRows>& given,
                                       std::size_t rows, const DealerEnds& dealer);

} // namespace qv::exact
