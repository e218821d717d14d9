// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report of quorvane-sim exact: the computed chances of how sessions end, the final
// bankroll and the bust rate against the number of deals, as text and as JSON.

#include <ostream>
#include <string>

#include "exact/SessionDistribution.h"

namespace qv::sim {

struct ExactReport {
    std::string optionsFile;
    std::string rules;       // "6sdn"
    int penetration = 0;     // percent of the shoe dealt; 0 a continuous shuffle
    std::uint64_t deals = 0; // the deal limit of a session
    bool floor = true;
    double upperStop = -1; // the stop limits' bankrolls, or -1 for none
    double lowerStop = -1;
    double firstBet = 0;
    double dealMean = 0; // the flat-bet result of one deal, in bets
    double dealDeviation = 0;
    double negligible = 0; // states less likely than this were left out
    exact::SessionDistribution sessions;
};

void WriteExactText(std::ostream& out, const ExactReport& report);
void WriteExactJson(std::ostream& out, const ExactReport& report);

} // namespace qv::sim
