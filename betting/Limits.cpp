// Table limits on the bet, and the bankroll limits that stop or reset a test.

#include "engine/Table.h"

namespace qv {

float Table::CheckLimits(float bet) const {
    if (!ClampBet) return bet;
    const float high = Settings[game::BetULim];
    const float low = Settings[game::BetLLim];
    const float magnitude = bet < 0 ? -bet : bet;
    float held = magnitude;
    if (magnitude > high)
        held = high;
    else if (magnitude < low)
        held = low;
    return bet < 0 ? -held : held;
}

void Table::StopAtLimit(StopLimit limit) {
    // Both limits can be reached at once; the upper one is named.
    if (Outcome.stop == StopLimit::None) Outcome.stop = limit;
    AutoRunning = 0;
    AutoBtnTag = 0;
    view.SetAutoPicture("btnauto2.bmp");
    view.SetVisible(Ctl::Suspend, false);
    // The limit window opens over the bankroll that reached the limit.
    view.SetNumber(Ctl::newwinnings, BankRoll);
    view.Alarm();
}

void Table::LimitResets() {
    const int ulGroup = Settings[game::ULGroup];
    const int llGroup = Settings[game::LLGroup];
    if (ulGroup == 2 && BankRoll >= UpperLimit) {
        UpperLimit = BankRoll + UpperLimitStep;
        if (llGroup == 2) LowerLimit = BankRoll - LowerLimitStep;
        ResetVariables(1);
        ++Outcome.upperResets;
        if (QuickLookArmed != 0) {
            view.SetCaption(Ctl::Q1, "Reset after exceeding upper limit.");
            view.ProcessMessages();
        }
    }
    if (llGroup == 2 && BankRoll <= LowerLimit) {
        LowerLimit = BankRoll - LowerLimitStep;
        if (ulGroup == 2) UpperLimit = BankRoll + UpperLimitStep;
        ResetVariables(2);
        ++Outcome.lowerResets;
        if (QuickLookArmed != 0) {
            view.SetCaption(Ctl::Q1, "Reset after exceeding lower limit.");
            view.ProcessMessages();
        }
    }
}

} // namespace qv
