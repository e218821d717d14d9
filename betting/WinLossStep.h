#pragma once
// WinLossAction: a step of the progression after a count. Defined here, inline, because a
// settled deal takes it once or twice: the settlement inlines it.

#include "betting/Betting.h"
#include "betting/WLChoices.h"
#include "engine/Table.h"

namespace qv {

inline bool Betting::TakeStreakStep() {
    // Losses in a row take precedence over wins in a row.
    BetStep step;
    if (s_.LossStreak >= 1 && s_.LossStreak <= 10)
        step = StepOf(rules_.lossesInRow, s_.LossStreak);
    else if (s_.WinStreak >= 1 && s_.WinStreak <= 10)
        step = StepOf(rules_.winsInRow, s_.WinStreak);
    else
        return false;
    if (step.endSeq != 0) {
        s_.SeqEnded = true;
        if (s_.LossStreak > 0) CountUp(s_.LoseProgCount);
        if (s_.WinStreak > 0) CountUp(s_.WinProgCount);
    }
    if (!WLChoices(step.action, step.units)) return false;
    if (table_.QuickLookOn()) QuickLookStreakStep(step.action, step.units);
    if (s_.NetWins != 0 && s_.LookAhead) SetDoubleVars(0);
    s_.LookAhead = false;
    return true;
}

inline void Betting::WinLossAction() {
    table_.ClearTest8Reset();
    if (rules_.progReset != 0 &&
        static_cast<std::uint64_t>(rules_.progReset) == table_.ShoesBegun()) {
        ResetAtShoeCount();
        return;
    }
    s_.SeqEnded = false;
    if (s_.NetWins != 0 && s_.LookAhead) SetDoubleVars(1);
    if (TakeStreakStep()) return;
    if (s_.NetWins != 0 && s_.LookAhead) {
        SetDoubleVars(0); // while a second count is pending only the streak tables count
        return;
    }
    TakeCombinationStep();
}

} // namespace qv
