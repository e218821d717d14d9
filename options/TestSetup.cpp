// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSetup.h"

#include <algorithm>
#include <cstdio>

#include "betting/Records.h"
#include "engine/Slots.h"
#include "engine/StrategyChart.h"
#include "engine/WholeNumber.h"

namespace qv {

namespace {

// A progression step as a deal takes it, its amount in units (the settings hold half units).
BetStep StepOf(ProgressionStep step) {
    return {step.action, step.endSeq, step.kind, step.amount * 0.5f};
}

std::array<BetStep, 11> StepTable(const SettingsImage& s, int base) {
    std::array<BetStep, 11> steps{};
    for (int n = 1; n <= 10; ++n)
        steps[static_cast<std::size_t>(n)] = StepOf(TableStep(s, base, n));
    return steps;
}

void DecodeMoney(const SettingsImage& s, BettingRules& r, double& unitAmount) {
    const std::string_view unit = s.Text(game::BetUnitText);
    r.unitInPercent = s[game::BetUnit] != 0;
    r.unitDollars = static_cast<float>(LeadingInteger(unit));
    r.unitShare = static_cast<float>(LeadingDecimal(unit) * 0.01);
    unitAmount = r.unitInPercent ? LeadingDecimal(unit) : LeadingInteger(unit);
    r.startBankroll = LeadingInteger(s.Text(game::BankRollText));
    // A bankroll given in units is counted in dollars. With the unit a share of that very
    // bankroll there is no dollar unit to count it in, and the test starts with nothing (the
    // options window never writes the two together).
    if (s[game::BankRollIn] == 1) r.startBankroll *= r.unitInPercent ? 0.0f : r.unitDollars;
}

void DecodeLimits(const SettingsImage& s, BettingRules& r) {
    r.upper = static_cast<LimitUse>(s[game::ULGroup] <= 2 ? s[game::ULGroup] : 0);
    r.lower = static_cast<LimitUse>(s[game::LLGroup] <= 2 ? s[game::LLGroup] : 0);
    r.bankrollLimits = r.upper != LimitUse::None || r.lower != LimitUse::None;
    const int upper = LeadingInteger(s.Text(game::ULDollars));
    const int lower = LeadingInteger(s.Text(game::LLDollars));
    // A stop limit is a bankroll; a reset limit an amount won or lost from the start.
    if (r.upper == LimitUse::Stop) r.upperLimit = upper;
    if (r.upper == LimitUse::Reset) {
        r.upperStep = upper;
        r.upperLimit = r.upperStep + r.startBankroll;
    }
    if (r.lower == LimitUse::Stop) r.lowerLimit = lower;
    if (r.lower == LimitUse::Reset) {
        r.lowerStep = lower;
        r.lowerLimit = r.startBankroll - r.lowerStep;
    }
    r.betLow = s[game::BetLLim];
    r.betHigh = s[game::BetULim];
}

void DecodeSpecial(const SettingsImage& s, BettingRules& r) {
    r.blackjackTwice = SpecialByte(s, special::BJCount) != 0;
    r.doubleWinTwice = SpecialByte(s, special::DWCount) != 0;
    r.doubleLossTwice = SpecialByte(s, special::DLCount) != 0;
    r.anyTwice = r.blackjackTwice || r.doubleWinTwice || r.doubleLossTwice;
    r.splitWinTwice = SpecialByte(s, special::SWCount) != 0;
    r.splitLossTwice = SpecialByte(s, special::SLCount) != 0;
}

void DecodeProgression(const SettingsImage& s, BettingRules& r) {
    r.progression = ProgByte(s, prog::ProgEnable) != 0;
    r.startBet = ProgByte(s, prog::StartBet);
    r.winsInRow = StepTable(s, prog::WinsInRow);
    r.lossesInRow = StepTable(s, prog::LossesInRow);
    r.winningProgs = StepTable(s, prog::WinningProgs);
    r.losingProgs = StepTable(s, prog::LosingProgs);
    for (int i = 0; i < 100; ++i) {
        const BetStep step = StepOf(CombinationStep(s, i));
        r.combinations[static_cast<std::size_t>(i)] = step;
        // Entry 0, no win and no loss, is never looked up: the default action stands there.
        if (i != 0 && (step.action != 0 || step.endSeq != 0 || step.kind != 0))
            r.combinationSteps = true;
    }
    r.defaultStep = StepOf({ProgByte(s, prog::DefaultAction), ProgByte(s, prog::DefOption)});
    r.progReset = ProgByte(s, prog::ProgReset);
}

void DecodeTracking(const SettingsImage& s, BettingRules& r) {
    r.winLossTracking = TrackByte(s, track::WLEnable) != 0;
    r.betTracking = TrackByte(s, track::BTEnable) != 0;
    r.roundOff = TrackByte(s, track::RoundOff) != 0;
    r.betCeiling = TrackByte(s, track::BetCeiling);
    r.wlResetOn = TrackByte(s, track::WLResetOn) != 0;
    r.wlReset = TrackByte(s, track::WLReset);
    for (int c = -10; c <= 10; ++c)
        r.winLossSteps[static_cast<std::size_t>(c + 10)] = {
            TrackByte(s, track::WLAction + c), 0, 0,
            static_cast<float>(TrackByte(s, track::WLUnits + c))};
}

// A streak step that ends a sequence counts progressions and resets the sequence.
bool EndsSequences(const std::array<BetStep, 11>& steps) {
    return std::any_of(steps.begin() + 1, steps.end(),
                       [](const BetStep& step) { return step.endSeq != 0; });
}

SettlePlan PlanOf(const BettingRules& r) {
    if (r.winLossTracking || r.betTracking || r.bankrollLimits || r.unitInPercent)
        return SettlePlan::Steps;
    if (!r.progression) return SettlePlan::Flat;
    const bool countsTwice = r.anyTwice || r.splitWinTwice || r.splitLossTwice;
    const bool streaksAlone = !countsTwice && r.progReset == 0 && !r.combinationSteps &&
                              r.defaultStep.action == 0 && !EndsSequences(r.winsInRow) &&
                              !EndsSequences(r.lossesInRow);
    return streaksAlone ? SettlePlan::Streaks : SettlePlan::Steps;
}

std::string UnitRefusal(const SettingsImage& s, double unit) {
    if (unit >= 0) return {};
    char amount[32];
    std::snprintf(amount, sizeof amount, "%g", unit);
    std::string shown;
    for (const char c : s.Text(game::BetUnitText))
        shown += c >= 0x20 && c < 0x7f ? c : '?';
    return std::string("the Betting Unit \"") + shown + "\" is below zero (" + amount +
           (s[game::BetUnit] != 0 ? " percent" : " dollars") + ")";
}

} // namespace

TestSetup TestSetup::Of(const SettingsImage& s) {
    TestSetup t;
    t.settings = s;
    // A table seats one to seven players and deals the decks it can; a file that says
    // otherwise is held to that.
    t.players = std::clamp<int>(s.NumPlayers(), 1, kMaxPlayers);
    t.shoe = ShoeOf(s);
    t.settings[game::NumPlayers] = static_cast<std::uint8_t>(t.players);
    t.settings[game::NumDecks] = static_cast<std::uint8_t>(t.shoe.decks);
    t.hitsSoft17 = s.DealerHitsSoft17();
    t.lateSurrender = s.LateSurrender();
    t.noDoubleAfterSplit = s.NoDoubleAfterSplit();

    BettingRules& r = t.betting;
    DecodeMoney(s, r, t.unitAmount);
    DecodeLimits(s, r);
    DecodeSpecial(s, r);
    DecodeProgression(s, r);
    DecodeTracking(s, r);
    r.countsSequences = r.winLossTracking || (r.progression && r.combinationSteps);
    r.plan = PlanOf(r);
    t.refusal = UnitRefusal(s, t.unitAmount);
    return t;
}

std::string TestSetup::ChartFile() const {
    return ChartFileName(shoe.decks, hitsSoft17, noDoubleAfterSplit, lateSurrender);
}

std::string TestSetup::ChartPath(const std::string& dataDir) const {
    return dataDir.empty() ? ChartFile() : dataDir + "/" + ChartFile();
}

std::string TestSetup::RulesName() const {
    return ChartFile().substr(10, 4); // "chartdata/6sdn.dat" -> "6sdn"
}

} // namespace qv
