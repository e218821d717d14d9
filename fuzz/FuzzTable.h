// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays deals on a table built from fuzzed settings and checks what must always hold.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/Table.h"

namespace qv::fuzz {

inline void Check(bool ok) {
    if (!ok) std::abort();
}

// An automatic run of up to `deals` deals, as the window makes it; aborts when a number of
// the betting state stops being finite or the bet in units leaves 0..255.
inline void PlayDeals(Table& table, int deals) {
    // The bankroll and the bet before the deal that has just been settled.
    double before = table.Bets().BankRoll;
    float bet = table.Bets().CurrentBet;
    table.RunAutomatic(static_cast<std::uint64_t>(deals), [&](const DealOutcome& deal) {
        double expected = before;
        for (float r : deal.rows)
            expected += bet * r;
        Check(table.Bets().BankRoll == expected || std::isnan(expected));
        Check(std::isfinite(table.Bets().BankRoll) && std::isfinite(table.Bets().CurrentBet) &&
              std::isfinite(table.Bets().BetUnits) && std::isfinite(table.Bets().TotalWagered) &&
              std::isfinite(table.Bets().BetTrackCount));
        Check(table.Bets().BetUnits >= 0 && table.Bets().BetUnits <= 255);
        Check(table.Bets().WinCount + table.Bets().LossCount <= table.Deals());
        before = table.Bets().BankRoll;
        bet = table.Bets().CurrentBet;
    });
}

} // namespace qv::fuzz
