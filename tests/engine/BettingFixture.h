// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings, and a betting part fed scripted settlements, for tests of the betting part: no
// table, no cards.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "BettingAccess.h"
#include "betting/Records.h"
#include "betting/Settle.h"
#include "engine/BetNewsWords.h"
#include "options/TestSetup.h"

namespace qv::test {

inline void SetProg(SettingsImage& s, int offset, int value) {
    s[kProgressionOffset + offset] = static_cast<std::uint8_t>(value);
}
inline void SetTrack(SettingsImage& s, int offset, int value) {
    s[kTrackingOffset + offset] = static_cast<std::uint8_t>(value);
}

// Step n of a ten-step table: action, amount in half units, EndSeq.
inline void SetStep(SettingsImage& s, int base, int n, int action, int halfUnits, int endSeq = 0) {
    SetProg(s, base + n, action);
    SetProg(s, base + 10 + n, halfUnits);
    SetProg(s, base + 20 + n, endSeq);
}

inline void SetCombination(SettingsImage& s, int wins, int losses, int action, int halfUnits,
                           int endSeq = 0, int kind = 0) {
    const int i = wins * 10 + losses;
    SetProg(s, prog::WLAction + i, action);
    SetProg(s, prog::WLAmount + i, halfUnits);
    SetProg(s, prog::WLEndSeq + i, endSeq);
    SetProg(s, prog::WLKind + i, kind);
}

// A $1000 bankroll, a dollar unit, table limits, progressions on from one unit.
inline SettingsImage BettingSettings(const char* unit = "10", int low = 10, int high = 250) {
    SettingsImage s = DefaultSettings();
    s.SetText(game::BetUnitText, unit);
    s[game::BetLLim] = static_cast<std::uint8_t>(low);
    s[game::BetULim] = static_cast<std::uint8_t>(high);
    SetProg(s, prog::ProgEnable, 7);
    SetProg(s, prog::StartBet, 1);
    return s;
}

// A betting part made from settings and started on a test, as a table with the quick look
// open and its figures on show would have it: every settlement's news is kept until the next.
class Bettor {
public:
    explicit Bettor(const SettingsImage& settings)
        : setup_(TestSetup::Of(settings)), betting_(setup_.betting) {
        news_.graphics = true;
        news_.quickLook = true;
        betting_.StartTest(news_);
    }
    Bettor(const Bettor&) = delete;
    Bettor& operator=(const Bettor&) = delete;

    // Settles one deal of player 1 with those row results (one value: no split).
    void Settle(std::initializer_list<float> rows) {
        std::array<float, 4> results{};
        std::copy(rows.begin(), rows.end(), results.begin());
        news_.Clear();
        betting_.Settle(results, static_cast<int>(rows.size()), news_, outcome_);
    }

    const BettingState& Bets() const { return betting_.State(); }
    BettingState& Money() { return test::Money(betting_); }
    Betting& Part() { return betting_; }
    const DealOutcome& Outcome() const { return outcome_; }

    // What the last settlement wrote on that line of the quick look, in the table's words; ""
    // when nothing.
    std::string Q(Ctl line) const {
        std::string words;
        for (const BetNewsItem& item : news_)
            if (IsQuickLook(item.kind))
                if (const QuickLookLine l = QuickLookWords(item); l.label == line) words = l.words;
        return words;
    }
    // How many times the last settlement told the table that.
    int Told(BetNewsKind kind) const {
        return static_cast<int>(std::count_if(
            news_.begin(), news_.end(), [kind](const BetNewsItem& i) { return i.kind == kind; }));
    }
    // The amount of the last figure of that kind the last settlement gave; -1 for none.
    float Shown(BetNewsKind kind) const {
        float amount = -1;
        for (const BetNewsItem& item : news_)
            if (item.kind == kind) amount = item.amount;
        return amount;
    }

private:
    TestSetup setup_;
    Betting betting_;
    BetNews news_;
    DealOutcome outcome_;
};

} // namespace qv::test
