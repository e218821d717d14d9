// SPDX-License-Identifier: GPL-3.0-or-later
// Settings entered in the real windows reach the table through the default options file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "../engine/TableAccess.h"
#include "AppFixture.h"
#include "WindowDriver.h"
#include "ui/RadioGroup.h"
#include "ui/SpinButton.h"

namespace qv::ui {
namespace {

using HandOver = test::AppFixture;

using test::ClickTo;
using test::Find;
using test::Press;

// A Martingale in the progression editor, as a user enters it: start at one unit, double
// after each of the first five losses in a row, and by default go back to one unit.
void EnterMartingale(ProgressionWindow& editor) {
    ClickTo(&editor, "SBUpDown", 1);
    for (int n = 1; n <= 5; ++n) {
        ClickTo(&editor, "Num3UpDown", n);
        Press(&editor, "Edit3");
        Find<QComboBox>(&editor, "Action3")->setCurrentIndex(4); // multiply bet by
        ClickTo(&editor, "UpDown3", 4);                          // 2.0
        Press(&editor, "Save3");
    }
    Press(&editor, "EditDefault");
    Find<QComboBox>(&editor, "DefaultAction")->setCurrentIndex(1); // set bet to
    ClickTo(&editor, "DefUpDown", 2);                              // 1.0
    Press(&editor, "SaveDefault");
    Find<QCheckBox>(&editor, "ProgEnable")->setChecked(true);
    Press(&editor, "Exit1");
}

TEST_F(HandOver, MartingaleEnteredInTheWindowsDrivesTheTable) {
    QTimer::singleShot(0, strategy.get(), [this] {
        strategy->BUDollar->setText("1");
        strategy->BetUnit->SetItemIndex(0);
        strategy->BLLUpDown->setValue(1);
        strategy->BULUpDown->setValue(250);
        QTimer::singleShot(0, progression.get(), [this] { EnterMartingale(*progression); });
        strategy->Button1->click(); // the progression editor, modally
        strategy->BitBtn1->click(); // Run Test With New Settings
    });
    form->Strategy1Click();

    Table& table = form->table();
    ASSERT_TRUE(table.Bets().ProgOn);
    ASSERT_EQ(table.Bets().CurrentBet, 1);
    test::Inside(table).AutoRunning = AutoRun::Running;
    int longest = 0;
    for (int deal = 0; deal < 3000; ++deal) {
        table.DealCards();
        const int losses = table.Bets().LossStreak;
        const float expected = losses >= 1 && losses <= 5 ? std::pow(2.0f, losses) : 1.0f;
        if (table.Bets().NetWins != 0 || losses > 0 || table.Bets().WinStreak > 0) {
            ASSERT_EQ(table.Bets().CurrentBet, expected)
                << "deal " << deal << ", losses " << losses;
        }
        longest = std::max(longest, losses);
    }
    test::Inside(table).AutoRunning = AutoRun::Off;
    EXPECT_GE(longest, 4); // bets of 1, 2, 4, 8 and 16 units were seen
}

} // namespace
} // namespace qv::ui
