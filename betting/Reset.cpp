// SPDX-License-Identifier: GPL-3.0-or-later
// Starting betting again: a new test, the resets of the progression, the trackings and the
// bankroll limits, and the changes of mode.

#include "betting/Settle.h"

namespace qv {

float Betting::StartBetUnits() const {
    return s_.ProgOn ? rules_->startBet : 1.0f;
}

void Betting::ResetVariables(int level, BetNews& news) {
    Listen(news);
    Reset(level);
}

void Betting::Reset(int level) {
    steadyBet_ = false;
    s_.ShoeCount = 0;
    s_.WinStreak = s_.LossStreak = 0;
    s_.WinProgCount = s_.LoseProgCount = s_.SeqWins = s_.SeqLosses = 0;
    s_.LastWinLossCount = s_.WinLossCount;
    s_.WinLossCount = 0;
    s_.BetUnits = StartBetUnits();
    Figure(BetNewsKind::NextBet, s_.CurrentBet); // the bet itself is not worked out again here
    news_->Add(BetNewsKind::RestartShoe);
    if (level > 2) return;
    if (level == 0) {
        news_->Add(BetNewsKind::ForgetDeals);
        s_.TotalWagered = 0;
        s_.WinCount = s_.LossCount = 0;
        s_.BankRoll = s_.StartBankRoll;
        // The limits are set up again around the bankroll, as a new test sets them: left at
        // 0, an upper stop limit would end every deal.
        SetUpLimits();
    }
    s_.BetTrackCount = 0;
    GetUnit();
    s_.WinLossCount = 0;
    if (FiguresShown()) news_->Add(BetNewsKind::ClearTable);
}

void Betting::SetUpLimits() {
    s_.UpperLimit = rules_->upperLimit;
    s_.LowerLimit = rules_->lowerLimit;
}

void Betting::FirstBet() {
    // A "set bet to" of the last settlement of the test before leaves no mark on this one:
    // the first bet is held within the table limits.
    clampBet_ = true;
    steadyBet_ = false;
    if (s_.UnitPercent != 0) CheckPercent();
    s_.CurrentBet = CheckLimits(s_.BetUnits * s_.UnitSize);
}

void Betting::StartTest(BetNews& news) {
    Listen(news);
    s_.ProgOn = rules_->progression;
    s_.WLOn = rules_->winLossTracking;
    s_.BTOn = rules_->betTracking;
    Reset(0);
    FirstBet();
}

void Betting::StartTypedBets() {
    steadyBet_ = false;
    s_.TypedBets = true;
    s_.TypedBet = s_.CurrentBet;
    s_.UnitSize = s_.CurrentBet;
    s_.BetUnits = 1.0f;
}

void Betting::StartTesterBets() {
    s_.TypedBets = false;
    GetUnit();
    s_.ProgOn = rules_->progression;
    s_.WLOn = rules_->winLossTracking;
    s_.BTOn = rules_->betTracking;
    // Betting starts again from the settings, not from what the typed bets left behind.
    s_.BetUnits = StartBetUnits();
    FirstBet();
}

void Betting::ShoeBegun() {
    CountUp(s_.ShoeCount);
}

BettingState BettingAtStart(const BettingRules& rules) {
    Betting betting(rules);
    BetNews news; // a table that shows nothing, and has nothing to do before its first deal
    betting.StartTest(news);
    return betting.State();
}

} // namespace qv
