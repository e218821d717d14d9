// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many sessions of one test spread over threads. Each session is dealt by one thread from
// its own seed into its own record, and the records are kept in session order, so the
// outcome does not depend on the number of threads.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "sim/FanChart.h"
#include "sim/SessionRecord.h"
#include "sim/SessionRunner.h"

namespace qv::sim {

struct BatchPlan {
    SessionPlan session;
    std::uint64_t firstSession = 0;
    std::uint64_t sessions = 1;
    unsigned threads = 1;
    std::ostream* trace = nullptr; // CSV bankroll paths, or none
    std::uint64_t traceEvery = 1;
    unsigned checkpoints = 0; // intervals of each session's bankroll path kept for a fan chart
    bool progressBar = false;
};

struct BatchResult {
    std::vector<SessionRecord> sessions; // in session order
    std::string error;                   // empty when every session ran
    int traceWriteError = 0;             // the system's reason when the trace could not be written
    Checkpoints checkpoints;             // where the paths were taken
    std::vector<float> paths; // each session's bankroll at its checkpoints, in session order
};

BatchResult RunBatch(const BatchPlan& plan);

} // namespace qv::sim
