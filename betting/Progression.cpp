// Walking the progression: the net count of a deal, the step lookup and the actions.

#include <cmath>
#include <cstdio>

#include "betting/BetAction.h"
#include "betting/Records.h"
#include "betting/WLChoices.h"
#include "betting/WinLossStep.h"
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

void Betting::QuickLook(Ctl line, std::string_view text) {
    if (table_.QuickLookOn()) view_.SetCaption(line, text);
}

signed char Betting::TrackWinnings(const std::array<float, 4>& results, int rows) const {
    if (rows == 1) {
        const float h = results[0];
        int r = (h > 0) - (h < 0);
        if (rules_.anyTwice) {
            if (h == 1.5f && rules_.blackjackTwice) r += 1;
            if (h == 2.0f && rules_.doubleWinTwice) r += 1;
            if (h == -2.0f && rules_.doubleLossTwice) r -= 1;
        }
        return static_cast<signed char>(r);
    }
    const float s = results[0] + results[1] + results[2] + results[3];
    if (s > 1.0f) return rules_.splitWinTwice ? 2 : 1;
    if (s < -1.0f) return rules_.splitLossTwice ? -2 : -1;
    return static_cast<signed char>(std::trunc(s));
}

void Betting::SetDoubleVars(int mode) {
    const int delta = mode == 1 ? 1 : -1;
    if (s_.NetWins == 1) {
        delta > 0 ? CountUp(s_.WinCount) : CountDown(s_.WinCount);
        delta > 0 ? CountUp(s_.WinStreak) : CountDown(s_.WinStreak);
    } else {
        delta > 0 ? CountUp(s_.LossCount) : CountDown(s_.LossCount);
        delta > 0 ? CountUp(s_.LossStreak) : CountDown(s_.LossStreak);
    }
}

bool Betting::SeeWL(int action, Ctl label, float amount) {
    const double a = amount;
    switch (static_cast<BetAction>(action)) {
    case BetAction::SetBetTo: view_.SetCaption(label, Format("Set bet to %g", a)); return true;
    case BetAction::IncreaseBetBy:
        view_.SetCaption(label, Format("Increased bet by %g", a));
        return true;
    case BetAction::DecreaseBetBy:
        view_.SetCaption(label, Format("Decreased bet by %g", a));
        return true;
    case BetAction::MultiplyBetBy:
        view_.SetCaption(label, Format("Multiplied bet by %g", a));
        return true;
    case BetAction::DivideBetBy:
        view_.SetCaption(label, Format("Divided bet by %g", a));
        return true;
    case BetAction::NewShoe: view_.SetCaption(label, "Reset variables."); return true;
    default: return false;
    }
}

// The quick-look lines of a step taken; kept out of the deal's way.
void Betting::QuickLookStreakStep(int action, float amount) {
    SeeWL(action, Ctl::Q1, amount);
    if (s_.LossStreak != 0)
        view_.SetCaption(Ctl::Q2, Format("after %lld lost in a row.", Signed(s_.LossStreak)));
    else if (s_.WinStreak != 0)
        view_.SetCaption(Ctl::Q2, Format("after %lld won in  a row.", Signed(s_.WinStreak)));
}

void Betting::QuickLookCombinationStep(int action, float amount) {
    SeeWL(action, Ctl::Q1, amount);
    view_.SetCaption(
        Ctl::Q2, Format("after %llu  won and %llu lost.", Whole(s_.SeqWins), Whole(s_.SeqLosses)));
}

void Betting::QuickLookProgressionStep(int action, float amount, bool winning) {
    SeeWL(action, Ctl::Q1, amount);
    view_.SetCaption(
        Ctl::Q2, winning ? Format("after %llu winning progression(s).", Whole(s_.WinProgCount))
                         : Format("after %llu losing progression(s).", Whole(s_.LoseProgCount)));
}

void Betting::TakeDefaultAction() {
    WLChoices(rules_.defaultStep.action, rules_.defaultStep.units);
}

void Betting::ResetAtShoeCount() {
    ResetVariables(1);
    if (table_.QuickLookOn()) {
        view_.SetCaption(Ctl::Q1, "Reset at designated number of shoes.");
        view_.ProcessMessages();
    }
    table_.ShowGraphicsText(Ctl::test8, "reset");
}

void Betting::TakeCombinationStep() {
    const int i = CombinationIndex(s_.SeqWins, s_.SeqLosses);
    if (i == 0) {
        TakeDefaultAction();
        QuickLook(Ctl::Q1, "Took Default Action.");
        return;
    }
    const BetStep step = rules_.combinations[static_cast<std::size_t>(i)];
    if (step.endSeq != 0) s_.SeqEnded = true;
    if (step.kind != 0) {
        s_.SeqEnded = true;
        if (step.kind == 1) CountUp(s_.WinProgCount);
        if (step.kind == 2) CountUp(s_.LoseProgCount);
    }
    if (WLChoices(step.action, step.units)) {
        if (table_.QuickLookOn()) QuickLookCombinationStep(step.action, step.units);
    } else {
        TakeDefaultAction();
        QuickLook(Ctl::Q1, "Took Default Action.");
    }
}

void Betting::WinLossProgAction() {
    s_.SeqWins = s_.SeqLosses = 0;
    const bool winning = s_.WinStreak != 0;
    if (!winning && s_.LossStreak == 0) return;
    const std::uint64_t n = winning ? s_.WinProgCount : s_.LoseProgCount;
    s_.WinStreak = s_.LossStreak = 0;
    if (n >= 1 && n <= 10) {
        const BetStep step = StepOf(winning ? rules_.winningProgs : rules_.losingProgs,
                                    static_cast<std::int64_t>(n));
        if (WLChoices(step.action, step.units) && table_.QuickLookOn())
            QuickLookProgressionStep(step.action, step.units, winning);
        if (step.endSeq != 0) s_.WinProgCount = s_.LoseProgCount = 0;
    }
    QuickLook(Ctl::Q3, "Reset Progression.");
}

} // namespace qv
