// SPDX-License-Identifier: GPL-3.0-or-later
// The whole of a deal's settlement: the counts walking the progression and the win/loss
// tracking, the steps of the win/loss combinations, the end of a sequence and the news of the
// steps taken.

#include "betting/BetAction.h"
#include "betting/Settle.h"

namespace qv {

namespace {
// A step's action has words in the quick look: any action but "do nothing".
bool Worded(int action) {
    return action >= static_cast<int>(BetAction::SetBetTo) &&
           action <= static_cast<int>(BetAction::NewShoe);
}
} // namespace

void Betting::NewsOfStep(int action, float amount, bool tracking) {
    if (Worded(action))
        news_->Add({BetNewsKind::StepTaken, static_cast<std::uint8_t>(action), amount,
                    tracking ? 1u : 0u, 0});
}

// The quick look's lines of a step taken; kept out of the deal's way.
void Betting::NewsOfStreakStep(int action, float amount) {
    NewsOfStep(action, amount, false);
    if (s_.LossStreak != 0)
        news_->Add(BetNewsKind::InARow, static_cast<std::uint64_t>(s_.LossStreak), 0);
    else if (s_.WinStreak != 0)
        news_->Add(BetNewsKind::InARow, static_cast<std::uint64_t>(s_.WinStreak), 1);
}

void Betting::NewsOfCombinationStep(int action, float amount) {
    NewsOfStep(action, amount, false);
    news_->Add(BetNewsKind::WinsAndLosses, s_.SeqWins, s_.SeqLosses);
}

void Betting::NewsOfProgressionStep(int action, float amount, bool winning) {
    NewsOfStep(action, amount, false);
    news_->Add(BetNewsKind::Progressions, winning ? s_.WinProgCount : s_.LoseProgCount,
               winning ? 1 : 0);
}

// One count of the deal, a win or a loss, walking the streaks, the progression and the
// win/loss tracking. NetWins holds what is left of the deal's count after this one.
inline void Betting::TakeCount(bool won) {
    const bool sequences = rules_->countsSequences;
    if (won) {
        CountUp(s_.WinStreak);
        s_.LossStreak = 0;
        if (sequences) CountUp(s_.SeqWins);
    } else {
        CountUp(s_.LossStreak);
        s_.WinStreak = 0;
        if (sequences) CountUp(s_.SeqLosses);
    }
    if (s_.ProgOn) {
        if (s_.NetWins != 0) WinLossAction();
        if (lookAhead_) WinLossAction();
        if (FiguresShown()) [[unlikely]]
            news_->Add(BetNewsKind::ProgressionCounts, s_.WinProgCount, s_.LoseProgCount);
        if (s_.SeqEnded) [[unlikely]]
            WinLossProgAction();
    }
    if (s_.WLOn) [[unlikely]] {
        s_.WinLossCount = CountDifference(s_.SeqWins, s_.SeqLosses);
        TrackWinLoss();
    }
}

void Betting::CountOnce(signed char count, DealOutcome& outcome) {
    const bool won = count > 0;
    outcome.counted = won ? static_cast<signed char>(CountedUp(s_.WinCount))
                          : -static_cast<signed char>(CountedUp(s_.LossCount));
    s_.NetWins = 0;
    lookAhead_ = true;
    TakeCount(won);
}

void Betting::SettleSteps(signed char count, const std::array<float, 4>& results,
                          DealOutcome& outcome) {
    if (rules_->bankrollLimits) [[unlikely]]
        StopAtLimits(outcome);
    clampBet_ = true;
    // The bet in units, for bet tracking.
    if (s_.BTOn) [[unlikely]]
        settledUnits_ = s_.UnitSize != 0 ? s_.CurrentBet / s_.UnitSize : 0;
    // UnitPercent != 0, tested on its bits: both zeros have none but the sign.
    if ((std::bit_cast<std::uint32_t>(s_.UnitPercent) << 1) != 0) [[unlikely]]
        CheckPercent();
    if (count == 1 || count == -1) [[likely]]
        CountOnce(count, outcome);
    else if (count != 0)
        CountTwice(count, outcome);
    else
        outcome.counted = 0;
    if (s_.BTOn) [[unlikely]] {
        TrackBets(results);
        Figure(BetNewsKind::TrackCount, s_.BetTrackCount);
    }
    if (rules_->bankrollLimits) [[unlikely]]
        LimitResets(outcome);
    NextBet();
}

void Betting::CountTwice(signed char count, DealOutcome& outcome) {
    const auto winsBefore = s_.WinCount;
    const auto lossesBefore = s_.LossCount;
    if (count > 0)
        CountUp(s_.WinCount);
    else
        CountUp(s_.LossCount);
    s_.NetWins = count;
    lookAhead_ = true;
    while (s_.NetWins != 0) {
        const bool won = s_.NetWins > 0;
        s_.NetWins += won ? -1 : 1;
        TakeCount(won);
    }
    // A progression step may take back the win or loss just counted.
    outcome.counted = s_.WinCount > winsBefore ? 1 : s_.LossCount > lossesBefore ? -1 : 0;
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

void Betting::TakeDefaultAction() {
    WLChoices(rules_->defaultStep.action, rules_->defaultStep.units);
}

void Betting::ResetAtShoeCount() {
    Reset(1);
    if (QuickLookOpen()) {
        news_->Add(BetNewsKind::ShoesReset);
        news_->Add(BetNewsKind::LetMessagesRun);
    }
    Figure(BetNewsKind::ResetWord);
}

void Betting::TakeCombinationStep() {
    const int i = CombinationIndex(s_.SeqWins, s_.SeqLosses);
    if (i == 0) {
        TakeDefaultAction();
        QuickLook(BetNewsKind::DefaultAction);
        return;
    }
    const BetStep step = rules_->combinations[static_cast<std::size_t>(i)];
    if (step.endSeq != 0) s_.SeqEnded = true;
    if (step.kind != 0) {
        s_.SeqEnded = true;
        if (step.kind == 1) CountUp(s_.WinProgCount);
        if (step.kind == 2) CountUp(s_.LoseProgCount);
    }
    if (WLChoices(step.action, step.units)) {
        if (QuickLookOpen()) NewsOfCombinationStep(step.action, step.units);
    } else {
        TakeDefaultAction();
        QuickLook(BetNewsKind::DefaultAction);
    }
}

void Betting::WinLossProgAction() {
    s_.SeqWins = s_.SeqLosses = 0;
    const bool winning = s_.WinStreak != 0;
    if (!winning && s_.LossStreak == 0) return;
    const std::uint64_t n = winning ? s_.WinProgCount : s_.LoseProgCount;
    s_.WinStreak = s_.LossStreak = 0;
    if (n >= 1 && n <= 10) {
        const BetStep step = StepOf(winning ? rules_->winningProgs : rules_->losingProgs,
                                    static_cast<std::int64_t>(n));
        if (WLChoices(step.action, step.units) && QuickLookOpen())
            NewsOfProgressionStep(step.action, step.units, winning);
        if (step.endSeq != 0) s_.WinProgCount = s_.LoseProgCount = 0;
    }
    QuickLook(BetNewsKind::ProgressionReset);
}

} // namespace qv
