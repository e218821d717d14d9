// SPDX-License-Identifier: GPL-3.0-or-later
// The bankroll limits that stop or reset a test.

#include "betting/Settle.h"
#include "betting/StopLimits.h"

namespace qv {

void Betting::StopAtLimits(DealOutcome& outcome) {
    const bool upper = ReachesUpperStop(*rules_, s_.BankRoll, s_.UpperLimit);
    const bool lower = ReachesLowerStop(*rules_, s_.BankRoll, s_.LowerLimit);
    // Both limits can be reached at once; the upper one is named.
    if (upper) news_->Add(BetNewsKind::StopAtUpperLimit);
    if (lower) news_->Add(BetNewsKind::StopAtLowerLimit);
    if (!upper && !lower) return;
    outcome.events.stop = upper ? StopLimit::Upper : StopLimit::Lower;
    // The run ends with this deal, which the table then shows to its end.
    news_->graphics = true;
}

void Betting::LimitResets(DealOutcome& outcome) {
    const BettingRules& rules = *rules_;
    const bool upperResets = rules.upper == LimitUse::Reset;
    const bool lowerResets = rules.lower == LimitUse::Reset;
    if (upperResets && s_.BankRoll >= s_.UpperLimit) {
        s_.UpperLimit = s_.BankRoll + rules.upperStep;
        if (lowerResets) s_.LowerLimit = s_.BankRoll - rules.lowerStep;
        Reset(1);
        ++outcome.events.upperResets;
        if (QuickLookOpen()) {
            news_->Add(BetNewsKind::UpperLimitReset);
            news_->Add(BetNewsKind::LetMessagesRun);
        }
    }
    if (lowerResets && s_.BankRoll <= s_.LowerLimit) {
        s_.LowerLimit = s_.BankRoll - rules.lowerStep;
        if (upperResets) s_.UpperLimit = s_.BankRoll + rules.upperStep;
        Reset(2);
        ++outcome.events.lowerResets;
        if (QuickLookOpen()) {
            news_->Add(BetNewsKind::LowerLimitReset);
            news_->Add(BetNewsKind::LetMessagesRun);
        }
    }
}

} // namespace qv
