// Table limits on the bet, and the bankroll limits that stop or reset a test.

#include "engine/Table.h"

namespace qv {

float Betting::CheckLimits(float bet) const {
    if (!s_.ClampBet) return bet;
    const float high = rules_.betHigh;
    const float low = rules_.betLow;
    const float magnitude = bet < 0 ? -bet : bet;
    float held = magnitude;
    if (magnitude > high)
        held = high;
    else if (magnitude < low)
        held = low;
    return bet < 0 ? -held : held;
}

void Betting::StopAtLimits() {
    if (rules_.upper == LimitUse::Stop && s_.BankRoll >= s_.UpperLimit)
        table_.StopAtLimit(StopLimit::Upper);
    if (rules_.lower == LimitUse::Stop && s_.BankRoll <= s_.LowerLimit)
        table_.StopAtLimit(StopLimit::Lower);
}

void Betting::LimitResets(DealOutcome& outcome) {
    const bool upperResets = rules_.upper == LimitUse::Reset;
    const bool lowerResets = rules_.lower == LimitUse::Reset;
    if (upperResets && s_.BankRoll >= s_.UpperLimit) {
        s_.UpperLimit = s_.BankRoll + s_.UpperLimitStep;
        if (lowerResets) s_.LowerLimit = s_.BankRoll - s_.LowerLimitStep;
        ResetVariables(1);
        ++outcome.events.upperResets;
        if (table_.QuickLookOn()) {
            view_.SetCaption(Ctl::Q1, "Reset after exceeding upper limit.");
            view_.ProcessMessages();
        }
    }
    if (lowerResets && s_.BankRoll <= s_.LowerLimit) {
        s_.LowerLimit = s_.BankRoll - s_.LowerLimitStep;
        if (upperResets) s_.UpperLimit = s_.BankRoll + s_.UpperLimitStep;
        ResetVariables(2);
        ++outcome.events.lowerResets;
        if (table_.QuickLookOn()) {
            view_.SetCaption(Ctl::Q1, "Reset after exceeding lower limit.");
            view_.ProcessMessages();
        }
    }
}

} // namespace qv
