#pragma once
// Plays deals on a table built from fuzzed settings and checks what must always hold.

#include <cmath>
#include <cstdlib>

#include "engine/Table.h"

namespace qv::fuzz {

inline void Check(bool ok) {
    if (!ok) std::abort();
}

// An automatic run of up to `deals` deals, as the window makes it; aborts when a number of
// the betting state stops being finite or the bet in units leaves 0..255.
inline void PlayDeals(Table& table, int deals) {
    table.AutoRunning = 1;
    table.AutoBtnTag = 1;
    for (int d = 0; d < deals && table.AutoBtnTag != 0; ++d) {
        const double before = table.Bets().BankRoll;
        const float bet = table.Bets().CurrentBet;
        table.DealCards();
        double expected = before;
        for (float r : table.LastDeal().rows)
            expected += bet * r;
        Check(table.Bets().BankRoll == expected || std::isnan(expected));
        Check(std::isfinite(table.Bets().BankRoll) && std::isfinite(table.Bets().CurrentBet) &&
              std::isfinite(table.Bets().BetUnits) && std::isfinite(table.Bets().TotalWagered) &&
              std::isfinite(table.Bets().BetTrackCount));
        Check(table.Bets().BetUnits >= 0 && table.Bets().BetUnits <= 255);
        Check(table.Bets().WinCount + table.Bets().LossCount <= table.HandsDealt);
    }
}

} // namespace qv::fuzz
