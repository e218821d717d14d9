// SPDX-License-Identifier: GPL-3.0-or-later
// A table carries out what its betting part answers a settled deal with, and shows it: the
// stop at a limit, the shoe started again, the quick look's lines and the tracking figure.

#include <gtest/gtest.h>

#include <initializer_list>

#include "BettingFixture.h"
#include "RecordingView.h"
#include "TableAccess.h"

namespace qv {
namespace {

using test::BettingSettings;
using test::RecordingView;

struct Armed {
    RecordingView view;
    Table table;
    explicit Armed(const SettingsImage& s) : table(view, 1, s) {
        test::Inside(table).QuickLookArmed = 1;
    }
    // Settles a deal of player 1 with those row results, as a deal hands them over: the
    // quick-look lines emptied first.
    void Settle(std::initializer_list<float> rows) {
        for (Ctl q : {Ctl::Q1, Ctl::Q2, Ctl::Q3, Ctl::Q4, Ctl::Q5})
            view.SetCaption(q, "");
        test::SettleRows(table, rows);
    }
};

TEST(Settlement, StopLimitSoundsTheAlarmAndEndsTheRun) {
    SettingsImage s = BettingSettings();
    s[game::LLGroup] = 1;
    s.SetText(game::LLDollars, "995");
    Armed t(s);
    test::Inside(t.table).AutoRunning = AutoRun::Running;
    test::Inside(t.table).KeepDealing = 1;
    t.Settle({-1});
    EXPECT_EQ(t.view.alarms, 1);
    EXPECT_EQ(t.view.bankrollAtAlarm, "990"); // the settled bankroll, not the one before
    EXPECT_EQ(test::Inside(t.table).AutoRunning, AutoRun::Off);
    EXPECT_EQ(test::Inside(t.table).KeepDealing, 0);
    EXPECT_EQ(t.view.autoPicture, "btnauto2.bmp");
    EXPECT_EQ(t.table.LastDeal().events.stop, StopLimit::Lower);
}

TEST(Settlement, NewShoeStepStartsTheShoeAgain) {
    SettingsImage s = BettingSettings();
    test::SetStep(s, prog::LossesInRow, 2, 6, 0);
    Armed t(s);
    test::Inside(t.table).shoe.CardPos = 40;
    t.Settle({-1});
    EXPECT_EQ(test::Inside(t.table).shoe.CardPos, 40);
    t.Settle({-1});
    EXPECT_EQ(test::Inside(t.table).shoe.CardPos, 0);
    EXPECT_EQ(t.view.Caption(Ctl::Q1), "Reset variables.");
}

// The word "reset" in the tracking figure's place stays until the next step is taken.
TEST(Settlement, ResetAfterItsShoesShowsTheWordUntilTheNextStep) {
    SettingsImage s = BettingSettings();
    test::SetProg(s, prog::ProgReset, 2);
    test::SetStep(s, prog::LossesInRow, 1, 4, 4);
    Armed t(s);
    test::Money(t.table).ShoeCount = 2;
    t.Settle({-1});
    EXPECT_EQ(t.view.Caption(Ctl::Q1), "Reset at designated number of shoes.");
    EXPECT_EQ(t.view.Caption(Ctl::test8), "reset");
    EXPECT_EQ(t.view.Caption(Ctl::Label1), "10"); // the next bet
    t.Settle({-1});
    EXPECT_EQ(t.view.Caption(Ctl::test8), "");
    EXPECT_EQ(t.view.Caption(Ctl::Q1), "Multiplied bet by 2");
    EXPECT_EQ(t.view.Caption(Ctl::Q2), "after 1 lost in a row.");
    EXPECT_EQ(t.view.Caption(Ctl::Label1), "20");
}

TEST(Settlement, BetTrackingCountIsShown) {
    SettingsImage s = BettingSettings();
    s[kProgressionOffset + prog::ProgEnable] = 0;
    test::SetTrack(s, track::BTEnable, 1);
    test::SetTrack(s, track::BetCeiling, 50);
    Armed t(s);
    t.Settle({1.5f});
    EXPECT_EQ(t.view.Caption(Ctl::test8), "1.5");
}

} // namespace
} // namespace qv
