// Table limits on the bet, and the bankroll limits that stop or reset a test.

#include "engine/Table.h"

namespace qv {

float Betting::CheckLimits(float bet) const {
    if (!s_.ClampBet) return bet;
    const float high = table_.Settings[game::BetULim];
    const float low = table_.Settings[game::BetLLim];
    const float magnitude = bet < 0 ? -bet : bet;
    float held = magnitude;
    if (magnitude > high)
        held = high;
    else if (magnitude < low)
        held = low;
    return bet < 0 ? -held : held;
}

void Betting::LimitResets(DealOutcome& outcome) {
    const int ulGroup = table_.Settings[game::ULGroup];
    const int llGroup = table_.Settings[game::LLGroup];
    if (ulGroup == 2 && s_.BankRoll >= s_.UpperLimit) {
        s_.UpperLimit = s_.BankRoll + s_.UpperLimitStep;
        if (llGroup == 2) s_.LowerLimit = s_.BankRoll - s_.LowerLimitStep;
        ResetVariables(1);
        ++outcome.upperResets;
        if (table_.QuickLookArmed != 0) {
            table_.view.SetCaption(Ctl::Q1, "Reset after exceeding upper limit.");
            table_.view.ProcessMessages();
        }
    }
    if (llGroup == 2 && s_.BankRoll <= s_.LowerLimit) {
        s_.LowerLimit = s_.BankRoll - s_.LowerLimitStep;
        if (ulGroup == 2) s_.UpperLimit = s_.BankRoll + s_.UpperLimitStep;
        ResetVariables(2);
        ++outcome.lowerResets;
        if (table_.QuickLookArmed != 0) {
            table_.view.SetCaption(Ctl::Q1, "Reset after exceeding lower limit.");
            table_.view.ProcessMessages();
        }
    }
}

} // namespace qv
