// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sessions followed a column of bankrolls at a time. Where the betting part reads the bankroll
// only to stop at a limit (no unit as a share of the bankroll, no limit that resets), every
// state but its bankroll (the step, the streaks, the bet) moves alike from any bankroll: the
// states that differ only in their bankrolls form a column, settled once for each outcome of a
// deal and moved as a whole by the money that outcome makes. Bankrolls are kept on a grid of
// whole multiples of a step (5 dollars, or a finer one the bets need).

#include "SessionDistribution.h"

namespace qv::exact {

// Follows the plan's sessions by columns; false, leaving `out` to be filled another way, when
// the settings read the bankroll or a bankroll falls off every grid tried.
bool FollowByColumns(const SessionPlan& plan, SessionDistribution& out);

} // namespace qv::exact
