// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a run has come: counts the sessions add to as they deal, and the share of the run
// they make.

#include <atomic>
#include <cstdint>

namespace qv::sim {

// Counts that the sessions add to now and then (not every deal). They only feed the
// progress shown (a terminal's bar, the Study's); no result depends on them.
struct ProgressCounters {
    std::atomic<std::uint64_t> deals{0};        // deals dealt so far
    std::atomic<std::uint64_t> sessionsDone{0}; // sessions finished
    std::atomic<std::uint64_t> dealsOfDone{0};  // deals of the finished sessions
};

// The share of a run done, from its counters: finished sessions count whole, the others by
// the deals they have dealt out of their limit.
double ShareDone(std::uint64_t sessions, std::uint64_t dealsPerSession, std::uint64_t sessionsDone,
                 std::uint64_t deals, std::uint64_t dealsOfDone);

} // namespace qv::sim
