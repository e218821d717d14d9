#include "OptionsCheck.h"

#include <algorithm>
#include <cstdio>

#include "OptionsWords.h"
#include "betting/Records.h"
#include "engine/WholeNumber.h"

namespace qv::sim {

namespace {

class Checker {
public:
    explicit Checker(const SettingsImage& s) : s_(s) {}

    void Range(int offset, const std::string& name, int low, int high, Severity severity,
               const char* consequence = "") {
        const int v = s_[offset];
        if (v >= low && v <= high) return;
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
    c.Range(NumPlayers, "Number of Players", 1, 7, Severity::Unusable,
            "the table has seats for 1 to 7 players");
    const int decks = s[NumDecks];
    if (decks < 2 || decks > 8)
        c.Add(Severity::OutOfRange, NumDecks, "Number of Decks", decks, "2, 4, 6 or 8",
              "the table deals 2 decks");
    else if (decks % 2 != 0)
        c.Add(Severity::Unusable, NumDecks, "Number of Decks", decks, "2, 4, 6 or 8",
              "there are strategy charts only for these");
    const int pen = s[Penetration];
    if (pen != 0 && (pen < 50 || pen > 90))
        c.Add(Severity::OutOfRange, Penetration, "Deck Penetration", pen,
              "0 (continuous shuffle) or 50..90",
              pen > 100 ? "the shoe's end reshuffles first" : "the table deals to that depth");
    const char* anyButZero = "the table takes any value but 0 as 1, the options window as 0";
    c.Range(DlrOptions, "Dealer Options", 0, 1, Severity::OutOfRange, anyButZero);
    c.Range(SurrOptions, "Surrender Options", 0, 1, Severity::OutOfRange, anyButZero);
    c.Range(DAS, "Double After Split", 0, 1, Severity::OutOfRange, anyButZero);
    c.Range(BankRollIn, "Starting Bankroll", 0, 1, Severity::OutOfRange,
            "the table reads it as dollars, the options window as units");
    c.Range(BetUnit, "Betting Unit", 0, 1, Severity::OutOfRange,
            "read as a percent of the bankroll");
    c.Range(ULGroup, "upper limit", 0, 2, Severity::OutOfRange,
            "the table sets no upper limit, the options window reads it as a reset");
    c.Range(LLGroup, "lower limit", 0, 2, Severity::OutOfRange,
            "the table sets no lower limit, the options window reads it as a reset");
    c.Range(BetLLim, "Bet Minimum", 0, 100, Severity::OutOfRange);
    const std::string low = std::to_string(s[BetLLim]), high = std::to_string(s[BetULim]);
    c.Range(BetULim, "Bet Maximum", 1, 250, Severity::OutOfRange,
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
    struct Text {
        int offset;
        const char* name;
    };
    for (const Text t :
         {Text{game::BankRollText, "Starting Bankroll"},
          Text{game::ULDollars, "upper limit amount"}, Text{game::LLDollars, "lower limit amount"},
          Text{game::BetUnitText, "Betting Unit"}}) {
        const std::string_view text = s.Text(t.offset);
        const bool percent = t.offset == game::BetUnitText && s[game::BetUnit] != 0;
        const bool whole = std::to_string(LeadingInteger(text)) == text;
        if (percent || whole) continue;
        c.Note(std::string("the ") + t.name + " text \"" + Printable(text) +
               "\" is not a whole number; the table reads it as " +
               std::to_string(LeadingInteger(text)));
    }
}

void CheckSpecial(const SettingsImage& s, Checker& c) {
    const char* names[] = {"Count Blackjack as",    "",
                           "Count Double Win as",   "Count Double Loss as",
                           "If Money Won in Split", "If Money Lost in Split"};
    for (int i = 0; i < special::Size; ++i)
        if (i != special::BJCountCopy)
            c.Range(kSpecialOffset + i, names[i], 0, 2, Severity::OutOfRange,
                    "counts twice, as any value but 0 does");
    if (s[kSpecialOffset + special::BJCountCopy] != s[kSpecialOffset + special::BJCount])
        c.Note("byte 45, the copy of Count Blackjack as, differs from byte 44; it is never read");
}

void CheckTracking(const SettingsImage& s, Checker& c) {
    const int base = kTrackingOffset;
    for (int count = -20; count <= 20; ++count) {
        const std::string at = " at count " + std::to_string(count);
        c.Range(base + track::WLAction + count, "win/loss action" + at, 0, 6, Severity::OutOfRange,
                "does nothing");
        if (count != -20) // that byte is also the action at +20
            c.Range(base + track::WLUnits + count, "win/loss units" + at, 0, 20,
                    Severity::OutOfRange);
    }
    c.Range(base + track::BetCeiling, "Bet Tracking Reset Point", 1, 200, Severity::OutOfRange);
    c.Range(base + track::BTEnable, "Bet Tracking Enabled", 0, 1, Severity::OutOfRange, "on");
    c.Range(base + track::RoundOff, "Round Off Bets for Tracking", 0, 1, Severity::OutOfRange,
            "on");
    c.Range(base + track::WLEnable, "Win/Loss Tracking Enabled", 0, 1, Severity::OutOfRange, "on");
    c.Range(base + track::WLResetOn, "Reset Win/Loss Tracking", 0, 1, Severity::OutOfRange, "on");
    c.Range(base + track::WLReset, "win/loss reset shoes", 1, 10, Severity::OutOfRange);
    c.Range(base + track::WLUnitsPos, "units spin button position", 1, 20, Severity::OutOfRange);
    if (TrackByte(s, track::BTEnable) != 0 && TrackByte(s, track::WLEnable) != 0)
        c.Note("bet tracking and win/loss tracking are both on; the tracking window never "
               "writes both, and the table runs both");
}

void CheckStep(Checker& c, int action, int amount, int endSeq, const std::string& name) {
    c.Range(kProgressionOffset + action, name + " action", 0, 6, Severity::OutOfRange,
            "does nothing");
    c.Range(kProgressionOffset + amount, name + " amount", 0, 20, Severity::OutOfRange);
    if (endSeq != prog::ProgEnable)
        c.Range(kProgressionOffset + endSeq, name + " EndSequence", 0, 1, Severity::OutOfRange,
                "ends the sequence");
}

void CheckProgression(const SettingsImage& s, Checker& c) {
    for (int i = 1; i < 100; ++i) {
        const std::string name =
            std::to_string(i / 10) + " wins and " + std::to_string(i % 10) + " losses step";
        CheckStep(c, prog::WLAction + i, prog::WLAmount + i, prog::WLEndSeq + i, name);
        c.Range(kProgressionOffset + prog::WLKind + i, name + " progression kind", 0, 2,
                Severity::OutOfRange, "ends the sequence without counting it");
    }
    const struct {
        int base;
        const char* name;
    } tables[] = {{prog::WinsInRow, "wins in a row"},
                  {prog::LossesInRow, "losses in a row"},
                  {prog::WinningProgs, "winning progressions"},
                  {prog::LosingProgs, "losing progressions"}};
    for (const auto& t : tables)
        for (int n = 1; n <= 10; ++n)
            CheckStep(c, t.base + n, t.base + 10 + n, t.base + 20 + n,
                      std::to_string(n) + " " + t.name + " step");
    c.Range(kProgressionOffset + 400, "unused byte", 0, 0, Severity::OutOfRange, "never read");
    const int enable = ProgByte(s, prog::ProgEnable);
    if (enable != 0 && enable != 7)
        c.Add(Severity::OutOfRange, kProgressionOffset + prog::ProgEnable,
              "Enable Progression Testing", enable, "0 or 7", "progressions are on");
    c.Range(kProgressionOffset + prog::DefaultAction, "Default Action", 0, 6, Severity::OutOfRange,
            "does nothing");
    c.Range(kProgressionOffset + prog::DefOption, "Default Action amount", 0, 20,
            Severity::OutOfRange);
    c.Range(kProgressionOffset + prog::ProgReset, "Reset Progression after", 0, 10,
            Severity::OutOfRange);
    c.Range(kProgressionOffset + prog::StartBet, "Start each progression at", 0, 10,
            Severity::OutOfRange);
}

} // namespace

std::vector<Finding> CheckSettings(const SettingsImage& settings) {
    Checker c(settings);
    CheckGame(settings, c);
    CheckTexts(settings, c);
    CheckSpecial(settings, c);
    CheckTracking(settings, c);
    CheckProgression(settings, c);
    return std::move(c.findings);
}

bool HasUnusable(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Unusable; });
}

bool HasOutOfRange(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity != Severity::Note; });
}

std::string SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Note: return "note";
    case Severity::OutOfRange: return "out of range";
    case Severity::Unusable: return "cannot be dealt";
    }
    return {};
}

} // namespace qv::sim
