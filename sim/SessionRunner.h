// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One session: a table started from the settings and dealt automatically, as the Auto button
// deals, until the deal limit or a bankroll stop limit ends it, or, with the floor on, the
// bankroll cannot cover the next bet.

#include <cstdint>
#include <string>

#include "SessionRecord.h"
#include "options/SettingsImage.h"

namespace qv::sim {

struct ProgressCounters;
class SessionWatch;
class TraceWriter;

// What every session of a run shares.
struct SessionPlan {
    SettingsImage settings;
    std::string dataDir; // the folder holding chartdata/
    std::uint64_t masterSeed = 0;
    std::uint64_t deals = 0; // the most deals a session plays
    // The session ends before a deal whose bet the bankroll cannot cover; off, it bets on
    // below zero as the table window does.
    bool floor = true;
};

// Where a session reports as it goes; each may be absent.
struct SessionHooks {
    TraceWriter* trace = nullptr;
    ProgressCounters* progress = nullptr;
    SessionWatch* watch = nullptr; // checkpoints and the stop request of a study
};

// Plays session number `session` (its seed derived from the master seed). Throws
// std::runtime_error when the table has no strategy chart.
SessionRecord RunSession(const SessionPlan& plan, std::uint64_t session, SessionHooks hooks = {});

} // namespace qv::sim
