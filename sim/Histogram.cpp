// SPDX-License-Identifier: GPL-3.0-or-later
#include "Histogram.h"

#include <algorithm>
#include <cmath>

namespace qv::sim {

Bins MakeBins(std::span<const double> system, std::span<const double> flat, double start) {
    Bins b;
    // The range starts at the start value, so the start always falls inside the bins.
    double low = start, high = start;
    for (auto values : {system, flat})
        for (double v : values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    // When every value equals the start, the range is widened to 1 so the bin width is not zero.
    if (high == low) high = low + 1;
    const auto n = static_cast<double>(std::max(system.size(), flat.size()));
    // About sqrt(n) bins for the larger side, clamped to 10 to 40: 900 sessions give 30, 50 give 7
    // and so 10.
    const int count = std::clamp(static_cast<int>(std::sqrt(n)), 10, 40);
    b.from = low;
    b.width = (high - low) / count;
    auto fill = [&](std::span<const double> values, std::vector<int>& bins) {
        bins.assign(static_cast<std::size_t>(values.empty() ? 0 : count), 0);
        // A value's bin is (v - low) / width, clamped to the last bin so the highest value, which
        // lands exactly at count, still counts; a side without values gets no bins.
        for (double v : values)
            ++bins[std::min<std::size_t>(static_cast<std::size_t>((v - low) / b.width),
                                         bins.size() - 1)];
    };
    fill(system, b.system);
    fill(flat, b.flat);
    return b;
}

} // namespace qv::sim
