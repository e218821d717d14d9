// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic play, the two modes and the reset button, on a table with a recording view.

#include <gtest/gtest.h>

#include "BettingAccess.h"
#include "BettingFixture.h"
#include "RecordingView.h"
#include "TableAccess.h"
#include "betting/BetAction.h"
#include "engine/WholeNumber.h"

namespace qv {
namespace {

using test::RecordingView;

// A view whose message points click the Auto button again once enough deals were made.
class ClickingView : public RecordingView {
public:
    Table* table = nullptr;
    double stopAfter = 0;
    void ProcessMessages() override {
        RecordingView::ProcessMessages();
        if (table && table->Running() && table->Deals() >= stopAfter) table->StartOrStopAuto();
    }
};

TEST(AutoPlay, SecondClickSeenAtAMessagePointStopsAfterThatDeal) {
    ClickingView view;
    Table table(view, 3, DefaultSettings(), QUORVANE_SHIPPED_DATA);
    view.table = &table;
    view.stopAfter = 500;
    table.StartOrStopAuto();
    EXPECT_GE(table.Deals(), 500);
    EXPECT_LT(table.Deals(), 600); // a natural or another message point comes soon
    EXPECT_EQ(test::Inside(table).AutoRunning, AutoRun::Off);
    EXPECT_EQ(test::Inside(table).KeepDealing, 0);
    EXPECT_EQ(view.autoPicture, "btnauto2.bmp");
    EXPECT_FALSE(view.IsVisible(Ctl::Suspend));
    EXPECT_TRUE(view.IsVisible(Ctl::Panel2));
    EXPECT_TRUE(view.painted.empty());
    EXPECT_EQ(view.Caption(Ctl::counter1), FormatGeneral(static_cast<double>(table.Deals())));
}

TEST(AutoPlay, WithoutAChartNothingIsDealt) {
    RecordingView view;
    Table table(view, 3);
    table.UseChart({});
    table.StartOrStopAuto();
    EXPECT_EQ(view.Caption(Ctl::Suspend), "    Unable to Load Data. Please check OPTIONS.");
    EXPECT_TRUE(view.IsVisible(Ctl::Suspend));
    EXPECT_EQ(table.Deals(), 0);
    EXPECT_EQ(test::Inside(table).AutoRunning, AutoRun::Stopping);
}

TEST(AutoPlay, StopLimitEndsTheRunWithTheAlarm) {
    SettingsImage s = test::BettingSettings();
    s[game::ULGroup] = 1;
    s.SetText(game::ULDollars, "1100");
    s[game::LLGroup] = 1;
    s.SetText(game::LLDollars, "900");
    RecordingView view;
    Table table(view, 9, s, QUORVANE_SHIPPED_DATA);
    table.StartOrStopAuto();
    EXPECT_EQ(view.alarms, 1);
    EXPECT_TRUE(table.Bets().BankRoll >= 1100 || table.Bets().BankRoll <= 900);
    EXPECT_EQ(test::Inside(table).AutoRunning, AutoRun::Off);
    EXPECT_FALSE(view.IsVisible(Ctl::Suspend));
}

TEST(Modes, NormalPlayTakesTypedBetsAndTesterRestoresTheSettings) {
    SettingsImage s = test::BettingSettings();
    RecordingView view;
    Table table(view, 1, s);
    table.ChooseNormalPlay();
    EXPECT_TRUE(table.NormalPlay());
    EXPECT_EQ(view.backgrounds.back(), "bg2.jpg");
    EXPECT_TRUE(view.IsVisible(Ctl::nextbet));
    EXPECT_EQ(view.Caption(Ctl::nextbet), "10");
    EXPECT_FALSE(view.enabled[static_cast<std::size_t>(MenuItem::Quick1)]);
    const std::size_t backgrounds = view.backgrounds.size();
    table.ChooseNormalPlay(); // already in Normal Play: nothing
    EXPECT_EQ(view.backgrounds.size(), backgrounds);

    EXPECT_EQ(table.TakeTypedBet("25"), TypedBetHold::AsTyped);
    EXPECT_EQ(table.Bets().CurrentBet, 25);
    EXPECT_FALSE(table.Bets().ProgOn);
    EXPECT_THROW(table.TakeTypedBet("2x"), ConversionError);
    EXPECT_EQ(table.TypedBetText(), "25"); // a text that is no number changes nothing
    // A typed bet is held within the table limits ($10 to $250), and the box shows the bet.
    EXPECT_EQ(table.TakeTypedBet("300"), TypedBetHold::ToMaximum);
    EXPECT_EQ(table.Bets().CurrentBet, 250);
    EXPECT_EQ(table.Bets().UnitSize, 250);
    EXPECT_EQ(view.Caption(Ctl::nextbet), "250");
    EXPECT_EQ(table.TakeTypedBet("-5"), TypedBetHold::ToMinimum);
    EXPECT_EQ(table.Bets().CurrentBet, 10);

    table.ChooseTester();
    EXPECT_FALSE(table.NormalPlay());
    EXPECT_EQ(view.backgrounds.back(), "bg1.jpg");
    EXPECT_TRUE(table.Bets().ProgOn);
    EXPECT_EQ(table.Bets().UnitSize, 10);
}

TEST(Modes, ResetInBothModes) {
    SettingsImage s = test::BettingSettings();
    RecordingView view;
    Table table(view, 1, s);
    test::Inside(table).DataDir =
        QUORVANE_SHIPPED_DATA; // no default options file there: the image stays
    test::Inside(table).HandsDealt = 40;
    test::Money(table).BankRoll = 700;
    table.Reset();
    EXPECT_EQ(table.Deals(), 0);
    EXPECT_EQ(table.Bets().BankRoll, 1000);
    EXPECT_EQ(view.Caption(Ctl::test5), "0");

    table.ChooseNormalPlay();
    table.TakeTypedBet("15"); // the player types 15 and leaves the box
    test::Money(table).BankRoll = 800;
    table.Reset();
    EXPECT_TRUE(table.NormalPlay());
    EXPECT_EQ(table.Bets().BankRoll, 1000);
    EXPECT_EQ(table.Bets().CurrentBet, 15);
    EXPECT_EQ(view.Caption(Ctl::bettotal), "");
}

TEST(Modes, ResetInNormalPlaySetsTheLimitsUpAgain) {
    SettingsImage s = test::BettingSettings();
    s[game::ULGroup] = 1;
    s.SetText(game::ULDollars, "1100");
    s[game::LLGroup] = 2;
    s.SetText(game::LLDollars, "300");
    RecordingView view;
    Table table(view, 1, s, QUORVANE_SHIPPED_DATA);
    table.ChooseNormalPlay();
    table.Reset();
    EXPECT_EQ(table.Bets().UpperLimit, 1100);
    EXPECT_EQ(table.Bets().LowerLimit, 700);
    for (int i = 0; i < 20; ++i)
        table.DealCards();
    EXPECT_EQ(view.alarms, 0) << "bankroll " << table.Bets().BankRoll;
}

// Every way into a test, or back into Tester mode, bets first within the table limits and
// from the settings, whatever the last settlement or the typed bets left behind.
TEST(Modes, FirstBetOfATestIsWithinTheTableLimitsAndFromTheSettings) {
    for (int startBet : {0, 1}) {
        SettingsImage s = test::BettingSettings("5", 10, 250); // a $5 unit at a $10 table
        test::SetProg(s, prog::StartBet, startBet);
        test::SetStep(s, prog::WinsInRow, 1, int(BetAction::SetBetTo), 2); // after a win: 1 unit
        RecordingView view;
        Table table(view, 1, s);
        test::SettleRows(table, {1});
        EXPECT_EQ(table.Bets().CurrentBet, 5); // "set bet to" leaves the table minimum once
        table.StartTest();
        EXPECT_EQ(table.Bets().CurrentBet, 10) << "start bet " << startBet;
    }

    RecordingView view;
    Table table(view, 1, test::BettingSettings("10", 10, 250));
    table.ChooseNormalPlay();
    table.TakeTypedBet("5"); // held to the $10 minimum at once
    EXPECT_EQ(table.Bets().CurrentBet, 10);
    test::SettleRows(table, {1});
    table.ChooseTester();
    EXPECT_EQ(table.Bets().BetUnits, 1); // the progression's start bet
    EXPECT_EQ(table.Bets().CurrentBet, 10);
    EXPECT_EQ(view.Caption(Ctl::Label1), "10");
    test::SettleRows(table, {0});
    EXPECT_EQ(table.Bets().CurrentBet, 10);
}

} // namespace
} // namespace qv
