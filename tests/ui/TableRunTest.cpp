// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's automatic run, panels and modes, driven as a user drives them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../engine/BettingAccess.h"
#include "../engine/TableAccess.h"
#include "AppFixture.h"

namespace qv::ui {
namespace {

using TableRun = test::AppFixture;

TEST_F(TableRun, SecondClickOnAutoStopsTheRun) {
    form->show();
    QTimer::singleShot(200, form->AutoBtn(), [this] { form->AutoBtn()->click(); });
    form->AutoBtn()->click();
    const Table& table = form->table();
    EXPECT_GT(table.Deals(), 100);
    EXPECT_TRUE(table.GraphicsOn());
    EXPECT_FALSE(form->IsVisible(Ctl::Suspend));
    EXPECT_TRUE(form->IsVisible(Ctl::Panel2));
    EXPECT_EQ(form->Label(Ctl::counter1)->text().toDouble(), table.Deals());
    EXPECT_FALSE(form->Label(Ctl::PHLabel)->text().isEmpty());
}

TEST_F(TableRun, StopLimitEndsTheRunWithTheAlarmWindow) {
    form->show();
    SettingsImage settings = form->table().Options();
    settings[game::LLGroup] = 1;
    test::ChangeSettings(form->table(), settings);
    test::Money(form->table()).LowerLimit = 990;
    bool alarmShown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == hitLimit.get()) {
            alarmShown = true;
            hitLimit->OKButton()->click();
        }
    });
    timer.start(10);
    form->StartOrStopAuto();
    EXPECT_TRUE(alarmShown);
    EXPECT_LE(form->table().Bets().BankRoll, 990);
    EXPECT_EQ(test::Inside(form->table()).AutoRunning, AutoRun::Off);
}

TEST_F(TableRun, PanelsOpenAndCloseFromTheMenu) {
    form->show();
    form->Stats1Click();
    EXPECT_TRUE(form->IsVisible(Ctl::StatsPanel));
    EXPECT_EQ(form->Label(Ctl::bettotal)->text(), "$0.00");
    EXPECT_EQ(form->Label(Ctl::PHLabel)->text(), "$0.00");
    form->findChild<QPushButton*>("Okay1")->click();
    EXPECT_FALSE(form->IsVisible(Ctl::StatsPanel));

    form->QWindowClick();
    EXPECT_TRUE(form->IsVisible(Ctl::QPanel));
    EXPECT_EQ(form->Label(Ctl::Q1)->text(), "If there is no special progression");
    EXPECT_EQ(test::Inside(form->table()).QuickLookArmed, 1);
    form->QWindowClick();
    EXPECT_FALSE(form->IsVisible(Ctl::QPanel));
    EXPECT_EQ(test::Inside(form->table()).QuickLookArmed, 1); // still written while hidden

    form->TWindowClick();
    EXPECT_FALSE(form->IsVisible(Ctl::Panel1));
    form->TWindowClick();
    EXPECT_TRUE(form->IsVisible(Ctl::Panel1));
}

TEST_F(TableRun, TypedBetInNormalPlayAndBackToTester) {
    form->show();
    form->ChooseNormalPlay();
    auto* nextbet = form->findChild<QLineEdit*>("nextbet");
    ASSERT_NE(nextbet, nullptr);
    EXPECT_FALSE(nextbet->isHidden());
    nextbet->setText("25");
    emit nextbet->editingFinished();
    EXPECT_EQ(form->table().Bets().CurrentBet, 25);
    EXPECT_FALSE(form->table().Bets().ProgOn);
    test::Inside(form->table()).LastDealTime -= 10;
    form->DealByHand();
    EXPECT_FALSE(form->IsVisible(Ctl::Panel1));

    form->Reset(); // RESET in Normal Play: the betting state only
    EXPECT_TRUE(form->table().NormalPlay());
    EXPECT_EQ(form->table().Deals(), 0);

    form->ChooseTester();
    EXPECT_FALSE(form->table().NormalPlay());
    EXPECT_TRUE(nextbet->isHidden());
    EXPECT_EQ(form->table().Bets().CurrentBet, 10);
}

// The bet typed into the box is the bet of the deal when DEAL is clicked with the mouse (a
// click leaves the focus in the box), and is taken before a menu command acts.
TEST_F(TableRun, TypedBetIsTakenByAClickOnDealAndByAMenuCommand) {
    form->show();
    QApplication::setActiveWindow(form.get());
    form->ChooseNormalPlay();
    auto* nextbet = form->findChild<QLineEdit*>("nextbet");
    QTest::mouseClick(nextbet, Qt::LeftButton);
    nextbet->selectAll();
    QTest::keyClicks(nextbet, "100");
    QTest::mouseClick(form->DealNow(), Qt::LeftButton);
    const Table& table = form->table();
    EXPECT_EQ(table.Deals(), 1);
    EXPECT_GE(table.Bets().TotalWagered, 100); // at the old bet of $10 no deal reaches $100
    EXPECT_EQ(table.Bets().UnitSize, 100);

    QTest::mouseClick(nextbet, Qt::LeftButton);
    nextbet->selectAll();
    QTest::keyClicks(nextbet, "40");
    QAction* stats = nullptr;
    for (QAction* action : form->findChildren<QAction*>())
        if (action->text() == "&Stats") stats = action;
    ASSERT_NE(stats, nullptr);
    stats->trigger(); // as a click on the menu bar does
    EXPECT_EQ(table.Bets().CurrentBet, 40);
}

} // namespace
} // namespace qv::ui
