// SPDX-License-Identifier: GPL-3.0-or-later
#include "FanChart.h"

#include <algorithm>

#include "Statistics.h"

namespace qv::sim {

Checkpoints SpaceCheckpoints(std::uint64_t deals, unsigned intervals) {
    Checkpoints at;
    if (intervals == 0) return at;
    // every = ceil(deals / intervals), at least 1. Example: 100 deals over 8 intervals gives every
    // = 13 and points = ceil(100 / 13) + 1 = 9, at deals 0, 13, ..., 91 and 104, the last of which
    // FanOfPaths clamps to 100.
    at.every = std::max<std::uint64_t>(1, (deals + intervals - 1) / intervals);
    at.points = static_cast<std::size_t>((deals + at.every - 1) / at.every + 1);
    return at;
}

std::vector<FanPoint> FanOfPaths(std::span<const float> paths, Checkpoints at,
                                 std::uint64_t deals) {
    std::vector<FanPoint> fan;
    // Only whole sessions of `at.points` values are read; values past the last whole session are
    // ignored.
    const std::size_t sessions = at.points == 0 ? 0 : paths.size() / at.points;
    if (sessions == 0) return fan;
    std::vector<double> column(sessions);
    // Each checkpoint's values across all sessions are gathered into one column and sorted before
    // the percentiles are taken from it.
    for (std::size_t point = 0; point < at.points; ++point) {
        for (std::size_t s = 0; s < sessions; ++s)
            column[s] = paths[s * at.points + point];
        std::sort(column.begin(), column.end());
        // The last checkpoint can fall past the session length, as 104 of 100 above, so its deal
        // is clamped to `deals`.
        const auto deal = std::min<std::uint64_t>(point * at.every, deals);
        fan.push_back({static_cast<double>(deal), Percentile(column, 5), Percentile(column, 25),
                       Percentile(column, 50), Percentile(column, 75), Percentile(column, 95)});
    }
    return fan;
}

std::vector<FanPoint> FanOf(const CompareRun& run, std::size_t side, std::uint64_t sessions) {
    if (sessions == 0 || run.Points() == 0) return {};
    const std::span<const float> first = run.Path(side, 0);
    // The side's first `sessions` paths are read as one block starting at its path 0.
    return FanOfPaths({first.data(), static_cast<std::size_t>(sessions) * run.Points()},
                      {run.Every(), run.Points()}, run.Plan().deals);
}

} // namespace qv::sim
