// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor of a session that plays only money it has: before a deal, the bankroll must
// cover the bet the betting part chose for it (after the table's limits). A deal once begun
// is played out as the chart says, so a double or a split may still take the bankroll below
// the bet, or below zero; the session then ends before its next deal.

#include "BettingState.h"

namespace qv {

// Whether a bankroll covers a bet: false when the bankroll is less than the bet.
inline bool CanCoverBet(double bankRoll, float bet) {
    return !(bankRoll < static_cast<double>(bet));
}

// Whether the bankroll covers the next bet.
inline bool CanCoverNextBet(const BettingState& state) {
    return CanCoverBet(state.BankRoll, state.CurrentBet);
}

} // namespace qv
