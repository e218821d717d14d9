// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsCheck.h"

#include <algorithm>
#include <cstdio>

#include "OptionsWords.h"
#include "betting/Records.h"
#include "engine/DealtShoe.h"
#include "engine/WholeNumber.h"
#include "options/TestSetup.h"

namespace qv::sim {

namespace {
// What the table deals from an out-of-range deck count.
std::string DealtWords(const DealtShoe& shoe) {
    // Describes how the shoe built from an out-of-range deck count is really dealt, as the
    // consequence of that finding.
    std::string words = "the table deals " + std::to_string(shoe.decks) + " decks";
    if (shoe.Continuous()) return words + ", reshuffled after every deal";
    if (shoe.ToItsEnd()) return words + ", each shoe to its end";
    return words + ", reshuffled after card " + std::to_string(shoe.cutCard);
}
} // namespace

namespace {

// Collects findings over one settings image. Each check reads a byte at an absolute offset: a
// section's start plus a field's offset plus an entry index. A value inside the inclusive range
// adds nothing. Findings are kept in the order they were added.
class Checker {
public:
    explicit Checker(const SettingsImage& s) : s_(s) {}

    // Entry `entry` of a field of the record at `record`, against the field's range, named
    // `name` (the field's label when empty).
    void Field(int record, const SettingsField& field, Severity severity = Severity::OutOfRange,
               int entry = 0, const std::string& name = "", const std::string& outside = "") {
        // An empty `name` or `outside` falls back to the field's own label or consequence text.
        Range(record + field.offset + entry, name.empty() ? field.label : name, field.minimum,
              field.maximum, severity, outside.empty() ? field.outside : outside);
    }
    void Range(int offset, const std::string& name, int low, int high, Severity severity,
               const std::string& consequence = "") {
        const int v = s_[offset];
        if (v >= low && v <= high) return;
        // A byte holding 9 against 1..7 gives `byte N (label) holds 9; allowed: 1..7`, followed by
        // the consequence when there is one.
        Add(severity, offset, name, v, std::to_string(low) + ".." + std::to_string(high),
            consequence);
    }
    void Add(Severity severity, int offset, const std::string& name, int value,
             const std::string& allowed, const std::string& consequence) {
        std::string text = "byte " + std::to_string(offset) + " (" + name + ") holds " +
                           std::to_string(value) + "; allowed: " + allowed;
        if (!consequence.empty()) text += "; " + consequence;
        findings.push_back({severity, text});
    }
    void Note(const std::string& text) { findings.push_back({Severity::Note, text}); }

    std::vector<Finding> findings;

private:
    const SettingsImage& s_;
};

void CheckGame(const SettingsImage& s, Checker& c) {
    using namespace game;
    // A player count out of range is Unusable rather than merely out of range, since the table has
    // no more seats.
    c.Field(kGameOffset, NumPlayers, Severity::Unusable, 0, "",
            "the table has seats for 1 to 7 players");
    const int decks = s[NumDecks];
    // A deck count out of range is reported with the shoe the table would really deal. An odd
    // count inside the range is Unusable, with the same allowed list, because charts exist only
    // for even counts.
    if (decks < NumDecks.minimum || decks > NumDecks.maximum)
        c.Add(Severity::OutOfRange, NumDecks, NumDecks.label, decks, "2, 4, 6 or 8",
              DealtWords(ShoeOf(s)));
    else if (decks % 2 != 0)
        c.Add(Severity::Unusable, NumDecks, NumDecks.label, decks, "2, 4, 6 or 8",
              "there are strategy charts only for these");
    const int pen = s[Penetration];
    // Zero is allowed on its own as continuous shuffle, outside min..max. Other values out of
    // range get a consequence that depends on whether they exceed 100.
    if (pen != 0 && (pen < Penetration.minimum || pen > Penetration.maximum))
        c.Add(Severity::OutOfRange, Penetration, Penetration.label, pen,
              "0 (continuous shuffle) or " + std::to_string(Penetration.minimum) + ".." +
                  std::to_string(Penetration.maximum),
              pen > 100 ? "the shoe's end reshuffles first" : "the table deals to that depth");
    for (const SettingsField* field :
         {&DlrOptions, &SurrOptions, &DAS, &BankRollIn, &BetUnit, &ULGroup, &LLGroup, &BetLLim})
        c.Field(kGameOffset, *field);
    // Both limits are read as text up front so the later note can quote them.
    const std::string low = std::to_string(s[BetLLim]), high = std::to_string(s[BetULim]);
    // A maximum of 0 gets a consequence chosen by the minimum; any other maximum out of range uses
    // the field's own text.
    c.Field(kGameOffset, BetULim, Severity::OutOfRange, 0, "",
            s[BetULim] != 0   ? ""
            : s[BetLLim] == 0 ? "the table holds every bet at 0; the options window reads it as 200"
                              : "the options window reads it as 200");
    if (s[BankRollIn] == 1 && s[BetUnit] != 0)
        c.Note("the bankroll is given in units and the unit as a percent of the bankroll; the "
               "options window never writes both");
    // A bet above the maximum is cut to it and one below the minimum raised to it; with the
    // minimum above the maximum, each bet so held is outside the other limit the next time.
    if (s[BetLLim] > s[BetULim])
        c.Note("the Bet Minimum (" + low + ") is above the Bet Maximum (" + high +
               "): the table cuts a bet above the maximum to $" + high +
               " and raises one below the minimum to $" + low + ", so the bets jump between $" +
               high + " and $" + low);
}

void CheckTexts(const SettingsImage& s, Checker& c) {
    // For each text field, a text passes only when the integer read from it prints back as exactly
    // that text; otherwise the note shows the integer the table uses. The unit text is exempt when
    // the unit is a percent.
    for (const SettingsField* field : game::kFields) {
        if (!field->IsText()) continue;
        const std::string_view text = s.Text(*field);
        const bool percent = *field == game::BetUnitText && s[game::BetUnit] != 0;
        const bool whole = std::to_string(LeadingInteger(text)) == text;
        if (percent || whole) continue;
        c.Note(std::string("the ") + field->label + " text \"" + Printable(text) +
               "\" is not a whole number; the table reads it as " +
               std::to_string(LeadingInteger(text)));
    }
}

// A betting unit below zero would bet negative amounts: losses would pay and wins cost. The
// options window takes no minus sign in the unit's boxes.
void CheckUnit(const SettingsImage& s, Checker& c) {
    const std::string_view text = s.Text(game::BetUnitText);
    const bool percent = s[game::BetUnit] != 0;
    // The unit is taken from the test setup built from these same settings. Zero and above pass
    // with no finding.
    const double unit = TestSetup::Of(s).unitAmount;
    if (unit >= 0) return;
    char amount[32];
    // %g keeps the amount short, such as -2.5 or -1e+06.
    std::snprintf(amount, sizeof amount, "%g", unit);
    c.findings.push_back(
        {Severity::Unusable, std::string("the ") + game::BetUnitText.label + " text \"" +
                                 Printable(text) + "\" is a unit below zero (" + amount +
                                 std::string(percent ? " percent" : " dollars") +
                                 "); the options window refuses it, and the table would bet "
                                 "below zero: losses would pay and wins would cost"});
}

void CheckSpecial(const SettingsImage& s, Checker& c) {
    // The copy byte is left out of the range checks because it is compared with the original just
    // below.
    for (const SettingsField* field : special::kFields)
        if (field != &special::BJCountCopy) c.Field(kSpecialOffset, *field);
    if (s[kSpecialOffset + special::BJCountCopy] != s[kSpecialOffset + special::BJCount])
        c.Note("byte 45, the copy of Count Blackjack as, differs from byte 44; it is never read");
}

void CheckTracking(const SettingsImage& s, Checker& c) {
    using namespace track;
    // Walks every count in the WLAction span and checks both tables at each count from that
    // table's own first entry. A table that starts later is skipped for the lower counts. Each
    // finding is named with the label, then `at count` and the number.
    for (int count = WLAction.first; count <= WLAction.last; ++count)
        for (const SettingsField* table : {&WLAction, &WLUnits})
            if (count >= table->first)
                c.Field(kTrackingOffset, *table, Severity::OutOfRange, count,
                        std::string(table->label) + " at count " + std::to_string(count));
    for (const SettingsField* field : kFields)
        if (field->Entries() == 1) c.Field(kTrackingOffset, *field);
    if (TrackByte(s, BTEnable) != 0 && TrackByte(s, WLEnable) != 0)
        c.Note("bet tracking and win/loss tracking are both on; the tracking window never "
               "writes both, and the table runs both");
}

void CheckCombinations(Checker& c) {
    using namespace prog;
    for (int i = WLAction.first; i <= WLAction.last; ++i) {
        // The entry index holds wins in the tens digit and losses in the ones, so entry 23 is
        // named `2 wins and 3 losses step ` followed by the field label.
        const std::string name =
            std::to_string(i / 10) + " wins and " + std::to_string(i % 10) + " losses step ";
        for (const SettingsField* field : {&WLAction, &WLAmount, &WLEndSeq, &WLKind})
            c.Field(kProgressionOffset, *field, Severity::OutOfRange, i, name + field->label);
    }
}

// Step n of a ten-step table: its action, amount and EndSeq, in the ranges of a combination
// step's.
void CheckStepTables(Checker& c) {
    using namespace prog;
    for (const SettingsField* table : kStepTables)
        for (int n = table->first; n <= table->last; ++n) {
            const std::string name = std::to_string(n) + " " + table->label + " step ";
            // A step's action byte is at the table's base plus n, with its amount and EndSeq
            // kStepAmount and kStepEndSeq further on.
            const int at = kProgressionOffset + *table + n;
            c.Range(at, name + WLAction.label, WLAction.minimum, WLAction.maximum,
                    Severity::OutOfRange, WLAction.outside);
            c.Range(at + kStepAmount, name + WLAmount.label, WLAmount.minimum, WLAmount.maximum,
                    Severity::OutOfRange);
            if (at + kStepEndSeq != kProgressionOffset + ProgEnable) // that byte is the flag
                c.Range(at + kStepEndSeq, name + WLEndSeq.label, WLEndSeq.minimum, WLEndSeq.maximum,
                        Severity::OutOfRange, WLEndSeq.outside);
        }
}

void CheckProgression(const SettingsImage& s, Checker& c) {
    using namespace prog;
    CheckCombinations(c);
    CheckStepTables(c);
    for (const SettingsField* field : kFields) {
        const int value = ProgByte(s, *field);
        // ProgEnable is not a range: only 0 or its maximum is allowed, and a value between them is
        // reported.
        if (field != &ProgEnable)
            c.Field(kProgressionOffset, *field);
        else if (value != 0 && value != ProgEnable.maximum)
            c.Add(Severity::OutOfRange, kProgressionOffset + ProgEnable, ProgEnable.label, value,
                  "0 or 7", ProgEnable.outside);
    }
}

} // namespace

// Runs each group into one Checker, so findings come out in a fixed order: game bytes, texts,
// unit, special, tracking, then progression. Within a group they follow field order.
std::vector<Finding> CheckSettings(const SettingsImage& settings) {
    Checker c(settings);
    CheckGame(settings, c);
    CheckTexts(settings, c);
    CheckUnit(settings, c);
    CheckSpecial(settings, c);
    CheckTracking(settings, c);
    CheckProgression(settings, c);
    return std::move(c.findings);
}

bool HasUnusable(const std::vector<Finding>& findings) {
    // True only when a finding is Unusable; out-of-range values and notes do not count.
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Unusable; });
}

bool HasOutOfRange(const std::vector<Finding>& findings) {
    // Unusable findings count here as well, so any finding but a note makes this true.
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity != Severity::Note; });
}

std::string SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Note: return "note";
    case Severity::OutOfRange: return "out of range";
    case Severity::Unusable: return "cannot be dealt";
    }
    // Reached only for a value outside the enum's three names.
    return {};
}

} // namespace qv::sim
