// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bins of a histogram of the final bankroll, for one side of a study or two drawn over
// each other.

#include <span>
#include <vector>

namespace qv::sim {

// Equal bins over the range of both sides' values (and the start), about the square root of
// the number of sessions of them, 10 to 40.
struct Bins {
    double from = 0;
    double width = 1;
    std::vector<int> system, flat; // counts a bin; empty for a side without values
};

Bins MakeBins(std::span<const double> system, std::span<const double> flat, double start);

} // namespace qv::sim
