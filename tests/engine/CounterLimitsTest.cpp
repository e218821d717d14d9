// SPDX-License-Identifier: GPL-3.0-or-later
// The table's counts at the end of very long runs, reached by starting them near their limits:
// a count stops at its top instead of wrapping, and no count can make a lookup read outside
// the settings.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "BettingFixture.h"
#include "RecordingView.h"
#include "TableAccess.h"

namespace qv {
namespace {

using test::BettingSettings;
using test::RecordingView;
using Armed = test::Bettor;

constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
constexpr std::int64_t kSignedTop = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kIntWrap = std::uint64_t{1} << 31; // where 32-bit counts went negative

// Progressions on with no step that ends a sequence: SeqWins and SeqLosses are never reset.
SettingsImage NeverEndingSequence() {
    SettingsImage s = BettingSettings();
    test::SetCombination(s, 0, 1, 2, 2);
    test::SetCombination(s, 1, 0, 2, 2);
    return s;
}

TEST(CounterLimits, CountsOfDealsStopAtTheirTop) {
    struct Case {
        const char* name;
        std::uint64_t BettingState::*count;
        float result; // of each settled deal
    };
    for (const Case& c : {Case{"WinCount", &BettingState::WinCount, 1},
                          Case{"LossCount", &BettingState::LossCount, -1},
                          Case{"SeqWins", &BettingState::SeqWins, 1},
                          Case{"SeqLosses", &BettingState::SeqLosses, -1},
                          // a doubled win counts twice, with a pending second count
                          Case{"WinCount, doubled", &BettingState::WinCount, 2},
                          Case{"SeqWins, doubled", &BettingState::SeqWins, 2}}) {
        SettingsImage s = NeverEndingSequence();
        s[kSpecialOffset + special::DWCount] = 1;
        Armed t(s);
        t.Money().*c.count = kTop - 1;
        for (int deal = 0; deal < 3; ++deal)
            t.Settle({c.result});
        EXPECT_EQ(t.Bets().*c.count, kTop) << c.name;
    }
}

TEST(CounterLimits, StreaksAndProgressionCountsStopAtTheirTop) {
    struct Case {
        const char* name;
        float result; // of each deal
        std::int64_t BettingState::*streak;
        std::uint64_t BettingState::*progressions;
        int stepTable;
    };
    for (const Case& c :
         {Case{"wins", 1, &BettingState::WinStreak, &BettingState::WinProgCount, prog::WinsInRow},
          Case{"losses", -1, &BettingState::LossStreak, &BettingState::LoseProgCount,
               prog::LossesInRow}}) {
        // A streak near its top, then a deal the other way.
        Armed streaks(BettingSettings());
        streaks.Money().*c.streak = kSignedTop - 1;
        for (int deal = 0; deal < 3; ++deal)
            streaks.Settle({c.result});
        EXPECT_EQ(streaks.Bets().*c.streak, kSignedTop) << c.name;
        streaks.Settle({-c.result});
        EXPECT_EQ(streaks.Bets().*c.streak, 0) << c.name;

        // Every deal ends a progression: the count stays at its top and reads no step.
        SettingsImage s = BettingSettings();
        test::SetStep(s, c.stepTable, 1, 2, 2, 1);
        Armed t(s);
        t.Money().*c.progressions = kTop;
        t.Settle({c.result});
        EXPECT_EQ(t.Bets().*c.progressions, kTop) << c.name;
    }
}

// A progression that never ends a sequence counts its losses past every 32-bit limit; the
// combination lookup then takes the default action instead of reading far outside the
// settings.
TEST(CounterLimits, LongSequenceReadsNoCombinationOutsideTheTable) {
    for (std::uint64_t start : {kIntWrap - 1, 2 * kIntWrap - 1, kTop - 1, kTop}) {
        Armed t(NeverEndingSequence());
        t.Money().SeqLosses = start;
        t.Money().LossStreak = 11; // past the losses-in-a-row table
        t.Settle({-1});
        EXPECT_EQ(t.Bets().SeqLosses, start == kTop ? kTop : start + 1);
        EXPECT_EQ(t.Q(Ctl::Q1), "Took Default Action.") << start;
        EXPECT_EQ(t.Bets().BetUnits, 1) << start;
    }
}

// Win/loss tracking reads its table at SeqWins - SeqLosses; counts of any size give a
// difference that reads nothing outside -10..+10.
TEST(CounterLimits, WinLossTrackingCountOfHugeSequences) {
    struct Case {
        std::uint64_t wins, losses;
        float result;
        std::int64_t count;
    };
    for (const Case& c : {Case{kTop - 1, 0, 1, kSignedTop}, Case{0, kTop - 1, -1, -kSignedTop - 1},
                          Case{kIntWrap - 1, 0, 1, static_cast<std::int64_t>(kIntWrap)},
                          Case{kTop - 1, kTop - 4, 1, 4}}) {
        SettingsImage s = BettingSettings();
        s[kProgressionOffset + prog::ProgEnable] = 0;
        test::SetTrack(s, track::WLEnable, 1);
        for (int k = -10; k <= 10; ++k) {
            test::SetTrack(s, track::WLAction + k, 2); // increase the bet by 3 units
            test::SetTrack(s, track::WLUnits + k, 3);
        }
        Armed t(s);
        t.Money().SeqWins = c.wins;
        t.Money().SeqLosses = c.losses;
        t.Settle({c.result});
        EXPECT_EQ(t.Bets().WinLossCount, c.count) << c.wins << " " << c.losses;
        EXPECT_EQ(t.Bets().BetUnits, c.count == 4 ? 4 : 1) << c.wins << " " << c.losses;
    }
}

// Bet tracking after a long losing run: the single-precision count far below zero no longer
// moves by a unit, and stays there without wrapping or failing; a bet keeps its size.
TEST(CounterLimits, BetTrackingCountFarBelowZeroStaysWhereItIs) {
    SettingsImage s = BettingSettings();
    s[kProgressionOffset + prog::ProgEnable] = 0;
    test::SetTrack(s, track::BTEnable, 1);
    test::SetTrack(s, track::BetCeiling, 10);
    for (int roundOff : {0, 1}) {
        test::SetTrack(s, track::RoundOff, roundOff);
        Armed t(s);
        t.Money().BetTrackCount = -1e8f;
        for (float result : {1.0f, 1.5f, -1.0f})
            t.Settle({result});
        EXPECT_EQ(t.Bets().BetTrackCount, -1e8f) << roundOff;
        EXPECT_EQ(t.Bets().CurrentBet, 10) << roundOff;
    }
}

// Deals and shoes: the deal counter and the shoe count of a table that has dealt for ever.
TEST(CounterLimits, DealAndShoeCountsStopAtTheirTop) {
    SettingsImage s = BettingSettings();
    s[kProgressionOffset + prog::ProgEnable] = 0;
    RecordingView view;
    Table table(view, 1, s);
    test::Inside(table).HandsDealt = kTop - 1;
    test::Money(table).ShoeCount = kTop - 1;
    test::Inside(table).CutCard = 0; // every deal begins a new shoe
    for (int deal = 0; deal < 3; ++deal)
        table.DealCards();
    EXPECT_EQ(table.Deals(), kTop);
    EXPECT_EQ(table.Bets().ShoeCount, kTop);
    EXPECT_EQ(view.Caption(Ctl::counter1), FormatGeneral(static_cast<double>(kTop)));
}

// A progression reset after a number of shoes happens when that many shoes have begun, not
// again after the count has gone round.
TEST(CounterLimits, ShoeCountPastTheResetDoesNotComeRoundToIt) {
    SettingsImage s = BettingSettings();
    test::SetProg(s, prog::ProgReset, 2);
    Armed t(s);
    t.Money().ShoeCount = 2 + 256;
    t.Settle({-1});
    EXPECT_NE(t.Q(Ctl::Q1), "Reset at designated number of shoes.");
    t.Money().ShoeCount = 2;
    t.Settle({-1});
    EXPECT_EQ(t.Q(Ctl::Q1), "Reset at designated number of shoes.");
}

} // namespace
} // namespace qv
