// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The endings of a deal added up as they are found: equal endings (the same row results and
// rows in play) share one entry.

#include <array>
#include <cstdint>
#include <unordered_map>

#include "DealDistribution.h"

namespace qv::exact {

class EndingTally {
public:
    void Add(const std::array<float, 4>& rows, int rowsInPlay, double probability);
    // A deal that ends on one row.
    void AddOneRow(float result, double probability) { Add({result, 0, 0, 0}, 1, probability); }
    // Every ending of another tally, its probability times `scale`.
    void AddAll(const EndingTally& other, double scale);
    double Total() const;
    // The endings, most probable first.
    DealDistribution Distribution() const;

private:
    std::unordered_map<std::uint32_t, double> byKey_;
};

} // namespace qv::exact
