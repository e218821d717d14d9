// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a report over all its sessions.

#include <cstdint>
#include <vector>

#include "SessionRecord.h"
#include "Statistics.h"

namespace qv::sim {

struct Summary {
    std::uint64_t sessions = 0;
    std::uint64_t deals = 0;
    double totalBet = 0;
    double net = 0;
    // Over every deal of every session.
    double perDeal = 0;
    double perDealSe = 0;
    double perMoneyBet = 0;
    double perUnitPerDeal = 0;
    double flatPerDeal = 0;
    double flatPerDealSe = 0;
    std::uint64_t wins = 0;
    std::uint64_t losses = 0;
    std::uint64_t pushes = 0;
    std::uint64_t upperResets = 0;
    std::uint64_t lowerResets = 0;
    Share wentBroke; // lost the whole starting bankroll at some point
    Share ruined;    // ended at the floor or the lower stop limit, or lost the whole bankroll
    // How the sessions ended, in the order of SessionEnds().
    std::vector<Share> ends;
    // Over sessions, in the order of FiguresOverSessions().
    std::vector<Distribution> figures;
};

Summary Summarise(const std::vector<SessionRecord>& sessions);

} // namespace qv::sim
