// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

#include <algorithm>

namespace qv::sim {

double ShareDone(std::uint64_t sessions, std::uint64_t dealsPerSession, std::uint64_t sessionsDone,
                 std::uint64_t deals, std::uint64_t dealsOfDone) {
    // An empty run, or sessions with no deals, counts as finished; this also keeps the divisions
    // below from dividing by zero.
    if (sessions == 0 || dealsPerSession == 0) return 1;
    // The deals of unfinished sessions are all deals less those of finished ones. `min` keeps the
    // unsigned subtraction from wrapping when the counters are read at slightly different moments.
    // With 10 sessions of 100 deals, 3 finished, 350 deals in all and 300 of them in finished
    // sessions: (3 + 0.5) / 10 = 0.35.
    const double running = static_cast<double>(deals - std::min(deals, dealsOfDone)) /
                           static_cast<double>(dealsPerSession);
    const double done =
        (static_cast<double>(sessionsDone) + running) / static_cast<double>(sessions);
    return std::clamp(done, 0.0, 1.0);
}

} // namespace qv::sim
