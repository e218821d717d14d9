#pragma once
// The fan chart of a study: at each checkpoint of the sessions' bankroll paths, the median and
// the 5th, 25th, 75th and 95th percentiles over the sessions.

#include <cstdint>
#include <vector>

#include "Compare.h"

namespace qv::sim {

struct FanPoint {
    double deal = 0;
    double p5 = 0, p25 = 0, p50 = 0, p75 = 0, p95 = 0;
};

// Over the first `sessions` sessions of a side (no more than have finished).
std::vector<FanPoint> FanOf(const CompareRun& run, std::size_t side, std::uint64_t sessions);

} // namespace qv::sim
