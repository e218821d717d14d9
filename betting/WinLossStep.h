// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WinLossAction: a step of the progression after a count, and the steps of the streak tables
// and the default action that a progression of the streak tables alone takes on every deal.
// Defined here, inline: the settlement inlines them.

#include "betting/Betting.h"
#include "betting/WLChoices.h"
#include "engine/Counter.h"

namespace qv {

inline bool Betting::TakeStreakStep(bool quickLook) {
    // Losses in a row take precedence over wins in a row.
    BetStep step;
    if (s_.LossStreak >= 1 && s_.LossStreak <= 10)
        step = rules_->lossesInRow[static_cast<std::size_t>(s_.LossStreak)];
    else if (s_.WinStreak >= 1 && s_.WinStreak <= 10)
        step = rules_->winsInRow[static_cast<std::size_t>(s_.WinStreak)];
    else
        return false;
    if (step.endSeq != 0) {
        s_.SeqEnded = true;
        if (s_.LossStreak > 0) CountUp(s_.LoseProgCount);
        if (s_.WinStreak > 0) CountUp(s_.WinProgCount);
    }
    if (!WLChoices(step.action, step.units)) return false;
    if (quickLook) NewsOfStreakStep(step.action, step.units);
    return true;
}

inline void Betting::WinLossAction() {
    // The word "reset" on show goes when the next step is taken.
    if (FiguresShown()) [[unlikely]]
        news_->Add(BetNewsKind::ClearResetWord);
    if (rules_->progReset != 0 && static_cast<std::uint64_t>(rules_->progReset) == s_.ShoeCount)
        [[unlikely]] {
        ResetAtShoeCount();
        return;
    }
    s_.SeqEnded = false;
    if (s_.NetWins != 0 && lookAhead_) SetDoubleVars(1);
    if (TakeStreakStep(QuickLookOpen())) {
        if (s_.NetWins != 0 && lookAhead_) SetDoubleVars(0);
        lookAhead_ = false;
        return;
    }
    if (s_.NetWins != 0 && lookAhead_) {
        SetDoubleVars(0); // while a second count is pending only the streak tables count
        return;
    }
    if (rules_->combinationSteps) [[unlikely]]
        TakeCombinationStep();
    else
        TakeDefaultStep(QuickLookOpen());
}

inline void Betting::TakeDefaultStep(bool quickLook) {
    if (rules_->defaultStep.action != 0) [[unlikely]]
        TakeDefaultAction();
    if (quickLook) news_->Add(BetNewsKind::DefaultAction);
}

} // namespace qv
