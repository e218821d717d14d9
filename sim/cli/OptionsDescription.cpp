// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsDescription.h"

#include <cstdio>
#include <filesystem>

#include "betting/Betting.h"
#include "betting/Records.h"
#include "engine/StrategyChart.h"
#include "options/TestSetup.h"
#include "sim/OptionsWords.h"

namespace qv::sim {

namespace {

// Labels are padded to this many columns; a longer label gets no padding, only the single space
// before its value.
constexpr int kLabelWidth = 32;

// Writes two spaces, the label padded with spaces to kLabelWidth, one more space and the value, so
// a value of a short label starts after 35 characters; a 10-character label gets 22 padding
// spaces.
void Line(std::ostream& out, std::string_view label, const std::string& value) {
    out << "  " << label;
    for (auto i = label.size(); i < kLabelWidth; ++i)
        out << ' ';
    out << ' ' << value << '\n';
}

// Any nonzero byte reads as "yes".
std::string YesNo(int byte) {
    return byte != 0 ? "yes" : "no";
}

// Two decimals, e.g. 1234.5 becomes "1234.50 dollars"; snprintf cuts a longer text to the 48-byte
// buffer.
std::string Money(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f dollars", value);
    return text;
}

// Reads the chart file itself only to learn whether it can be used; the chart read is dropped and
// only the fault is reported.
void DescribeRules(std::ostream& out, const SettingsImage& s, const TestSetup& setup,
                   const std::string& dataDir) {
    using namespace game;
    Line(out, NumPlayers.label, std::to_string(s[NumPlayers]));
    Line(out, NumDecks.label, DecksWords(s));
    Line(out, Penetration.label, PenetrationWords(s));
    Line(out, DlrOptions.label,
         s.DealerHitsSoft17() ? "Dealer Hits on soft 17" : "Dealer Stands on all 17's");
    Line(out, SurrOptions.label, s.LateSurrender() ? "Late Surrender" : "No Surrender");
    Line(out, DAS.label, s.NoDoubleAfterSplit() ? "DAS Not Allowed" : "DAS Allowed");
    const std::string chart = setup.ChartFile();
    StrategyChart read;
    const ChartFault fault = ReadChartFile(setup.ChartPath(dataDir), read);
    std::string where =
        fault.Ok() ? " (found in " + dataDir + ")" : " (MISSING from " + dataDir + ")";
    // An Unreadable fault keeps the "MISSING" wording; every other fault kind is shown as damaged,
    // in DescribeChartFault's words.
    if (!fault.Ok() && fault.kind != ChartFault::Kind::Unreadable)
        where = " (DAMAGED in " + dataDir + ": it " + DescribeChartFault(fault) +
                "; the table will not play by it)";
    Line(out, "Strategy chart", chart + where);
}

// Group 0 is no limit, 1 a stop and 2 a reset, with the amount as a whole number; any other group
// value falls to the default and is named.
std::string LimitWords(int group, std::string_view amount, bool upper) {
    switch (group) {
    case 0: return upper ? "No Upper Limit" : "No Lower Limit";
    case 1:
        return (upper ? "Stop Test at Upper Limit of " : "Stop Test at Lower Limit of ") +
               WholeNumberText(amount) + " Dollars";
    case 2:
        return (upper ? "Reset Test after Winning " : "Reset Test after Losing ") +
               WholeNumberText(amount) + " Dollars";
    default: return "group " + std::to_string(group) + ": no limit";
    }
}

// First the limits as the settings store them, then the dollar figures BettingAtStart worked out
// from them.
void DescribeMoney(std::ostream& out, const SettingsImage& s, const BettingState& start) {
    using namespace game;
    const std::string bankRoll = WholeNumberText(s.Text(BankRollText));
    // BankRollIn 1 means units; any other value is shown as dollars.
    Line(out, BankRollIn.label,
         s[BankRollIn] == 1 ? "In Units: " + bankRoll + " units"
                            : "In Dollars: " + bankRoll + " dollars");
    // BetUnit 0 is a dollar amount; any other value is a percent of the bankroll, shown with
    // decimals.
    Line(out, BetUnit.label,
         s[BetUnit] == 0
             ? "As Dollar Amount: " + WholeNumberText(s.Text(BetUnitText)) + " dollars"
             : "As Percent of Bankroll: " + DecimalText(s.Text(BetUnitText)) + " percent");
    Line(out, "Upper limit", LimitWords(s[ULGroup], s.Text(ULDollars), true));
    Line(out, "Lower limit", LimitWords(s[LLGroup], s.Text(LLDollars), false));
    Line(out, "Table Limits",
         std::string(BetLLim.label) + " " + std::to_string(s[BetLLim]) + " dollars, " +
             BetULim.label + " " + std::to_string(s[BetULim]) + " dollars");
    out << "  A test starts with:\n";
    Line(out, "  bankroll", Money(start.StartBankRoll));
    Line(out, "  unit", Money(start.UnitSize));
    Line(out, "  first bet", Money(start.CurrentBet));
    // Group 0 has no limit, so only groups 1 and 2 show a starting figure.
    if (s[ULGroup] == 1 || s[ULGroup] == 2) {
        Line(out, "  upper limit", Money(start.UpperLimit));
        // The note is given only for a stop limit (group 1), the case where the test ends as soon
        // as the first deal is settled.
        if (s[ULGroup] == 1 && start.UpperLimit <= start.StartBankRoll)
            out << "    (at or below the starting bankroll: a test stops after its first deal)\n";
    }
    if (s[LLGroup] == 1 || s[LLGroup] == 2) {
        Line(out, "  lower limit", Money(start.LowerLimit));
        if (s[LLGroup] == 1 && start.LowerLimit >= start.StartBankRoll)
            out << "    (at or above the starting bankroll: a test stops after its first deal)\n";
    }
}

// Each combination counts once when its special byte is 0 and twice for any other value.
void DescribeSpecial(std::ostream& out, const SettingsImage& s) {
    const auto count = [&](int field, const char* once, const char* twice) {
        return SpecialByte(s, field) == 0 ? std::string(once) : std::string(twice);
    };
    Line(out, special::BJCount.label, count(special::BJCount, "1 Win", "2 Wins"));
    Line(out, special::DWCount.label, count(special::DWCount, "1 Win", "2 Wins"));
    Line(out, special::DLCount.label, count(special::DLCount, "1 Loss", "2 Losses"));
    Line(out, special::SWCount.label,
         count(special::SWCount, "Always 1 Win", "2 Wins if greater than 1 Unit"));
    Line(out, special::SLCount.label,
         count(special::SLCount, "Always 1 Loss", "2 Losses if greater than 1 Unit"));
}

void DescribeTracking(std::ostream& out, const SettingsImage& s) {
    Line(out, track::BTEnable.label, YesNo(TrackByte(s, track::BTEnable)));
    Line(out, "Bet Tracking Reset Point at",
         std::to_string(TrackByte(s, track::BetCeiling)) + " units");
    Line(out, track::RoundOff.label, YesNo(TrackByte(s, track::RoundOff)));
    Line(out, track::WLEnable.label, YesNo(TrackByte(s, track::WLEnable)));
    Line(out, "Reset Win/Loss Tracking after",
         std::to_string(TrackByte(s, track::WLReset)) +
             " shoes: " + YesNo(TrackByte(s, track::WLResetOn)));
    Line(out, "units spin button at", std::to_string(TrackByte(s, track::WLUnitsPos)));
    int shown = 0;
    // Steps are read at WLAction plus the count, from -20 to +20; a zero action is skipped, and
    // the heading is written just before the first step shown.
    for (int count = -20; count <= 20; ++count) {
        const int action = TrackByte(s, track::WLAction + count);
        if (action == 0) continue;
        if (shown++ == 0) out << "  Win/loss tracking steps:\n";
        // %+d always gives the sign, e.g. "  On Count of -3" or "  On Count of +4".
        char label[40];
        std::snprintf(label, sizeof label, "  On Count of %+d", count);
        Line(out, label,
             ActionWords(action, TrackByte(s, track::WLUnits + count)) +
                 (count < -10 || count > 10 ? " (never taken: the table acts on -10..+10)" : ""));
    }
    // No count from -20 to +20 has an action.
    if (shown == 0) Line(out, "Win/loss tracking steps", "none");
}

// Amounts are stored in half units: an amount of 3 is passed to ActionWords as 1.5. The kind is
// named only when withKind is set: 1 winning, 2 losing.
std::string StepWords(const ProgressionStep& step, bool withKind) {
    std::string words = ActionWords(step.action, step.amount * 0.5);
    if (step.endSeq != 0) words += "; EndSequence";
    if (withKind && step.kind == 1) words += "; Winning Prog";
    if (withKind && step.kind == 2) words += "; Losing Prog";
    return words;
}

// Ten steps, n = 1..10, are read from the table at base; a step whose action, amount and
// EndSequence are all zero is left out.
void DescribeStepTable(std::ostream& out, const SettingsImage& s, int base, const char* title,
                       const char* unit) {
    int shown = 0;
    for (int n = 1; n <= 10; ++n) {
        ProgressionStep step = TableStep(s, base, n);
        // The last step's EndSequence is the enable byte, set whenever progressions are on.
        if (base == prog::LosingProgs && n == 10) step.endSeq = step.endSeq != 0;
        if (step.action == 0 && step.amount == 0 && step.endSeq == 0) continue;
        if (shown++ == 0) out << "  " << title << ":\n";
        std::string words = StepWords(step, false);
        // The note stays even when the step shows no EndSequence.
        if (base == prog::LosingProgs && n == 10)
            words += " (EndSequence of this step is the Enable Progression Testing byte)";
        Line(out, "  After " + std::to_string(n) + " " + unit, words);
    }
    if (shown == 0) Line(out, title, "none");
}

void DescribeProgression(std::ostream& out, const SettingsImage& s) {
    const int enable = ProgByte(s, prog::ProgEnable);
    Line(out, "Enable Progression Testing", YesNo(enable));
    Line(out, "Start each progression at",
         std::to_string(ProgByte(s, prog::StartBet)) + " unit bet.");
    const int reset = ProgByte(s, prog::ProgReset);
    Line(out, "Reset Progression after",
         std::to_string(reset) + " shoes." + (reset == 0 ? " (never)" : ""));
    // DefOption is in half units like a step's amount.
    Line(out, "Default Action",
         ActionWords(ProgByte(s, prog::DefaultAction), ProgByte(s, prog::DefOption) * 0.5));
    int shown = 0;
    // The 100 combination steps are indexed wins * 10 + losses: i = 37 reads as 3 Wins and 7
    // Losses. A step is skipped only when its action, amount, EndSequence and kind are all zero.
    for (int i = 0; i < 100; ++i) {
        const ProgressionStep step = CombinationStep(s, i);
        if (step.action == 0 && step.amount == 0 && step.endSeq == 0 && step.kind == 0) continue;
        if (shown++ == 0) out << "  After Wins and Losses:\n";
        Line(out,
             "  After " + std::to_string(i / 10) + " Wins and " + std::to_string(i % 10) +
                 " Losses",
             StepWords(step, true) + (i == 0 ? " (never looked up)" : ""));
    }
    if (shown == 0) Line(out, "After Wins and Losses", "none");
    // The four tables follow the combinations in this fixed order, each printing "none" when
    // empty.
    DescribeStepTable(out, s, prog::WinsInRow, "After Wins In a Row", "Wins In a Row");
    DescribeStepTable(out, s, prog::LossesInRow, "After Losses In a Row", "Losses In a Row");
    DescribeStepTable(out, s, prog::WinningProgs, "After Winning Progressions",
                      "Winning Progressions");
    DescribeStepTable(out, s, prog::LosingProgs, "After Losing Progressions",
                      "Losing Progressions");
}

} // namespace

// Writes four sections in a fixed order, each under its heading.
void DescribeSettings(std::ostream& out, const SettingsImage& settings,
                      const std::string& dataDir) {
    // The betting part itself tells how a test of these settings starts.
    const TestSetup setup = TestSetup::Of(settings);
    out << "\nGame options\n";
    DescribeRules(out, settings, setup, dataDir);
    // The starting figures come from the same setup the chart was looked up with.
    DescribeMoney(out, settings, BettingAtStart(setup.betting));
    out << "\nSpecial card combinations\n";
    DescribeSpecial(out, settings);
    out << "\nTracking systems\n";
    DescribeTracking(out, settings);
    out << "\nProgression systems\n";
    DescribeProgression(out, settings);
}

} // namespace qv::sim
