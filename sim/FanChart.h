// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fan chart of a study or a run: at each checkpoint of the sessions' bankroll paths, the
// median and the 5th, 25th, 75th and 95th percentiles over the sessions.

#include <cstdint>
#include <span>
#include <vector>

#include "Compare.h"

namespace qv::sim {

struct FanPoint {
    double deal = 0;
    double p5 = 0, p25 = 0, p50 = 0, p75 = 0, p95 = 0;
};

// Where a session's bankroll path is taken: at deals 0, every, 2 every, ... up to the last.
struct Checkpoints {
    std::uint64_t every = 1;
    std::size_t points = 0; // none when no path is kept
};
// Checkpoints every ceil(deals / intervals) deals, the start and the end included; none for
// no intervals.
Checkpoints SpaceCheckpoints(std::uint64_t deals, unsigned intervals);

// Over paths stored one session after another, `at.points` values each, of sessions of up to
// `deals` deals.
std::vector<FanPoint> FanOfPaths(std::span<const float> paths, Checkpoints at, std::uint64_t deals);

// Over the first `sessions` sessions of a side (no more than have finished).
std::vector<FanPoint> FanOf(const CompareRun& run, std::size_t side, std::uint64_t sessions);

} // namespace qv::sim
