// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a bankroll has reached a stop limit: the tests of the betting part's settlement
// (Betting::StopAtLimits), for whoever needs to know them of many bankrolls at once.

#include "BettingRules.h"

namespace qv {

inline bool ReachesUpperStop(const BettingRules& rules, double bankroll, double upperLimit) {
    return rules.upper == LimitUse::Stop && bankroll >= upperLimit;
}

inline bool ReachesLowerStop(const BettingRules& rules, double bankroll, double lowerLimit) {
    return rules.lower == LimitUse::Stop && bankroll <= lowerLimit;
}

} // namespace qv
