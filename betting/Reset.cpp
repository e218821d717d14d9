// Resetting the betting state, and starting a test from the settings image.

#include <algorithm>

#include "betting/Betting.h"
#include "betting/Records.h"
#include "engine/Table.h"
#include "engine/WholeNumber.h"

namespace qv {

float Betting::StartBetUnits() const {
    return s_.ProgOn ? ProgByte(table_.Options(), prog::StartBet) : 1.0f;
}

void Betting::ResetVariables(int level) {
    table_.ResetShoeCount();
    s_.WinStreak = s_.LossStreak = s_.WinProgCount = s_.LoseProgCount = s_.SeqWins = s_.SeqLosses =
        0;
    if (level > 3) return;
    s_.LastWinLossCount = s_.WinLossCount;
    s_.WinLossCount = 0;
    s_.BetUnits = StartBetUnits();
    if (table_.GraphicsOn()) view_.SetNumber(Ctl::Label1, s_.CurrentBet);
    table_.RestartShoe();
    if (level > 2) return;
    if (level == 0) {
        table_.ForgetDeals();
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
    if (table_.GraphicsOn()) table_.ClearTable();
}

void Betting::SetUpLimits() {
    const SettingsImage& settings = table_.Options();
    s_.UpperLimit = s_.LowerLimit = 0;
    if (rules_.upper == LimitUse::Stop)
        s_.UpperLimit = LeadingInteger(settings.Text(game::ULDollars));
    if (rules_.upper == LimitUse::Reset) {
        s_.UpperLimitStep = LeadingInteger(settings.Text(game::ULDollars));
        s_.UpperLimit = s_.UpperLimitStep + s_.StartBankRoll;
    }
    if (rules_.lower == LimitUse::Stop)
        s_.LowerLimit = LeadingInteger(settings.Text(game::LLDollars));
    if (rules_.lower == LimitUse::Reset) {
        s_.LowerLimitStep = LeadingInteger(settings.Text(game::LLDollars));
        s_.LowerLimit = s_.StartBankRoll - s_.LowerLimitStep;
    }
}

void Betting::FirstBet() {
    // A "set bet to" of the last settlement of the test before leaves no mark on this one:
    // the first bet is held within the table limits.
    s_.ClampBet = true;
    if (s_.UnitPercent != 0) CheckPercent();
    s_.CurrentBet = CheckLimits(s_.BetUnits * s_.UnitSize);
}

void Betting::TakeEnableFlags() {
    const SettingsImage& settings = table_.Options();
    s_.ProgOn = ProgByte(settings, prog::ProgEnable) != 0;
    s_.WLOn = TrackByte(settings, track::WLEnable) != 0;
    s_.BTOn = TrackByte(settings, track::BTEnable) != 0;
    rules_ = BettingRules::Of(settings);
}

void Betting::StartTest() {
    s_.BankRoll = s_.StartBankRoll = LeadingInteger(table_.Options().Text(game::BankRollText));
    s_.UnitPercent = 0;
    GetUnit();
    if (table_.Options()[game::BankRollIn] == 1) {
        // A bankroll given in units becomes dollars, the start of the test included, so that
        // resets and the per-hand figures count in dollars.
        s_.BankRoll *= s_.CurrentBet;
        s_.StartBankRoll = s_.BankRoll;
    }
    SetUpLimits();
}

void Betting::StartTypedBets() {
    s_.UnitSize = s_.CurrentBet;
    s_.BetUnits = 1.0f;
}

void Betting::StartTesterBets() {
    GetUnit();
    TakeEnableFlags();
    // Betting starts again from the settings, not from what the typed bets left behind.
    s_.BetUnits = StartBetUnits();
    FirstBet();
}

} // namespace qv
