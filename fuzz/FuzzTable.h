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
        const double before = table.BankRoll;
        const float bet = table.CurrentBet;
        table.DealCards();
        double expected = before;
        for (float r : table.LastDeal().rows)
            expected += bet * r;
        Check(table.BankRoll == expected || std::isnan(expected));
        Check(std::isfinite(table.BankRoll) && std::isfinite(table.CurrentBet) &&
              std::isfinite(table.BetUnits) && std::isfinite(table.TotalWagered) &&
              std::isfinite(table.BetTrackCount));
        Check(table.BetUnits >= 0 && table.BetUnits <= 255);
        Check(table.WinCount + table.LossCount <= table.HandsDealt);
    }
}

} // namespace qv::fuzz
