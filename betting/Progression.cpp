// Walking the progression: the net count of a deal, the step lookup and the actions.

#include <cmath>
#include <cstdio>

#include "betting/BetAction.h"
#include "betting/Records.h"
#include "betting/WLChoices.h"
#include "engine/NumberFormat.h"
#include "engine/Table.h"

namespace qv {

namespace {
template <class... Args> std::string Format(const char* format, Args... args) {
    char buffer[96];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}
long long Signed(std::int64_t n) {
    return n;
}
unsigned long long Whole(std::uint64_t n) {
    return n;
}
} // namespace

void Table::QuickLook(Ctl line, std::string_view text) {
    if (QuickLookArmed != 0) view.SetCaption(line, text);
}

signed char Table::TrackWinnings() const {
    if (CardTable[FirstHandRow(1)] == 0) {
        const float h = HandResult[0];
        int r = (h > 0) - (h < 0);
        if (h == 1.5f && SpecialByte(Settings, special::BJCount) != 0) r += 1;
        if (h == 2.0f && SpecialByte(Settings, special::DWCount) != 0) r += 1;
        if (h == -2.0f && SpecialByte(Settings, special::DLCount) != 0) r -= 1;
        return static_cast<signed char>(r);
    }
    const float s = HandResult[0] + HandResult[1] + HandResult[2] + HandResult[3];
    if (s > 1.0f) return SpecialByte(Settings, special::SWCount) != 0 ? 2 : 1;
    if (s < -1.0f) return SpecialByte(Settings, special::SLCount) != 0 ? -2 : -1;
    return static_cast<signed char>(std::trunc(s));
}

void Table::SetDoubleVars(int mode) {
    const int delta = mode == 1 ? 1 : -1;
    if (NetWins == 1) {
        delta > 0 ? CountUp(WinCount) : CountDown(WinCount);
        delta > 0 ? CountUp(WinStreak) : CountDown(WinStreak);
    } else {
        delta > 0 ? CountUp(LossCount) : CountDown(LossCount);
        delta > 0 ? CountUp(LossStreak) : CountDown(LossStreak);
    }
}

bool Table::SeeWL(int action, Ctl label, float amount) {
    const double a = amount;
    switch (static_cast<BetAction>(action)) {
    case BetAction::SetBetTo: view.SetCaption(label, Format("Set bet to %g", a)); return true;
    case BetAction::IncreaseBetBy:
        view.SetCaption(label, Format("Increased bet by %g", a));
        return true;
    case BetAction::DecreaseBetBy:
        view.SetCaption(label, Format("Decreased bet by %g", a));
        return true;
    case BetAction::MultiplyBetBy:
        view.SetCaption(label, Format("Multiplied bet by %g", a));
        return true;
    case BetAction::DivideBetBy:
        view.SetCaption(label, Format("Divided bet by %g", a));
        return true;
    case BetAction::NewShoe: view.SetCaption(label, "Reset variables."); return true;
    default: return false;
    }
}

// The quick-look lines of a step taken; kept out of the deal's way.
void Table::QuickLookStreakStep(int action, float amount) {
    SeeWL(action, Ctl::Q1, amount);
    if (LossStreak != 0)
        view.SetCaption(Ctl::Q2, Format("after %lld lost in a row.", Signed(LossStreak)));
    else if (WinStreak != 0)
        view.SetCaption(Ctl::Q2, Format("after %lld won in  a row.", Signed(WinStreak)));
}

void Table::QuickLookCombinationStep(int action, float amount) {
    SeeWL(action, Ctl::Q1, amount);
    view.SetCaption(Ctl::Q2,
                    Format("after %llu  won and %llu lost.", Whole(SeqWins), Whole(SeqLosses)));
}

void Table::QuickLookProgressionStep(int action, float amount, bool winning) {
    SeeWL(action, Ctl::Q1, amount);
    view.SetCaption(Ctl::Q2,
                    winning ? Format("after %llu winning progression(s).", Whole(WinProgCount))
                            : Format("after %llu losing progression(s).", Whole(LoseProgCount)));
}

void Table::TakeDefaultAction() {
    WLChoices(ProgByte(Settings, prog::DefaultAction), ProgByte(Settings, prog::DefOption) * 0.5f);
}

void Table::WinLossAction() {
    if (GraphicsOn() && Test8ShowsReset) {
        view.SetCaption(Ctl::test8, "");
        Test8ShowsReset = false;
    }
    if (ResetAtShoeCount()) return;
    SeqEnded = false;
    if (NetWins != 0 && LookAhead) SetDoubleVars(1);
    if (TakeStreakStep()) return;
    if (NetWins != 0 && LookAhead) {
        SetDoubleVars(0); // while a second count is pending only the streak tables count
        return;
    }
    TakeCombinationStep();
}

bool Table::ResetAtShoeCount() {
    const int progReset = ProgByte(Settings, prog::ProgReset);
    if (progReset == 0 || static_cast<std::uint64_t>(progReset) != ShoeCount) return false;
    ResetVariables(1);
    if (QuickLookArmed != 0) {
        view.SetCaption(Ctl::Q1, "Reset at designated number of shoes.");
        view.ProcessMessages();
    }
    ShowGraphicsText(Ctl::test8, "reset");
    return true;
}

bool Table::TakeStreakStep() {
    // Losses in a row take precedence over wins in a row.
    ProgressionStep step;
    if (LossStreak >= 1 && LossStreak <= 10)
        step = TableStep(Settings, prog::LossesInRow, LossStreak);
    else if (WinStreak >= 1 && WinStreak <= 10)
        step = TableStep(Settings, prog::WinsInRow, WinStreak);
    else
        return false;
    if (step.endSeq != 0) {
        SeqEnded = true;
        if (LossStreak > 0) CountUp(LoseProgCount);
        if (WinStreak > 0) CountUp(WinProgCount);
    }
    const float amount = step.amount * 0.5f;
    if (!WLChoices(step.action, amount)) return false;
    if (QuickLookArmed != 0) QuickLookStreakStep(step.action, amount);
    if (NetWins != 0 && LookAhead) SetDoubleVars(0);
    LookAhead = false;
    return true;
}

void Table::TakeCombinationStep() {
    const int i = CombinationIndex(SeqWins, SeqLosses);
    if (i == 0) {
        TakeDefaultAction();
        QuickLook(Ctl::Q1, "Took Default Action.");
        return;
    }
    const ProgressionStep step = CombinationStep(Settings, i);
    if (step.endSeq != 0) SeqEnded = true;
    if (step.kind != 0) {
        SeqEnded = true;
        if (step.kind == 1) CountUp(WinProgCount);
        if (step.kind == 2) CountUp(LoseProgCount);
    }
    const float amount = step.amount * 0.5f;
    if (WLChoices(step.action, amount)) {
        if (QuickLookArmed != 0) QuickLookCombinationStep(step.action, amount);
    } else {
        TakeDefaultAction();
        QuickLook(Ctl::Q1, "Took Default Action.");
    }
}

void Table::WinLossProgAction() {
    SeqWins = SeqLosses = 0;
    const bool winning = WinStreak != 0;
    if (!winning && LossStreak == 0) return;
    const std::uint64_t n = winning ? WinProgCount : LoseProgCount;
    WinStreak = LossStreak = 0;
    if (n >= 1 && n <= 10) {
        const ProgressionStep step =
            TableStep(Settings, winning ? prog::WinningProgs : prog::LosingProgs, n);
        const float amount = step.amount * 0.5f;
        if (WLChoices(step.action, amount) && QuickLookArmed != 0)
            QuickLookProgressionStep(step.action, amount, winning);
        if (step.endSeq != 0) WinProgCount = LoseProgCount = 0;
    }
    QuickLook(Ctl::Q3, "Reset Progression.");
}

} // namespace qv
