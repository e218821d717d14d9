// SPDX-License-Identifier: GPL-3.0-or-later
// The bet typed in Normal Play, worked as a user works it: the box is there whenever a bet can
// be typed, a bet outside the table limits is held to them and the table says so, and a text
// that is no whole number is refused once and deals nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../engine/BettingAccess.h"
#include "../engine/TableAccess.h"
#include "AppFixture.h"
#include "ModalHelpers.h"

namespace qv::ui {
namespace {

class NormalPlayBet : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ShowActiveTable();
        box = form->findChild<QLineEdit*>("nextbet");
        ASSERT_NE(box, nullptr);
    }
    // Types a bet over the one in the box, as a user does after clicking into it.
    void TypeBet(const QString& bet) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, bet);
    }
    void ClickDeal() {
        test::Inside(form->table()).LastDealTime -= 10; // a deal a second at most
        QTest::mouseClick(form->DealNow(), Qt::LeftButton);
    }
    bool BoxReady() const { return box->isVisible() && form->focusWidget() == box; }
    int Limit(int field) { return form->table().Options()[field]; }

    QLineEdit* box = nullptr;
};

TEST_F(NormalPlayBet, ABetOutsideTheTableLimitsIsHeldToThemAndTheTableSaysSo) {
    Trigger("Normal Play");
    const int low = Limit(game::BetLLim), high = Limit(game::BetULim);
    ASSERT_GT(low, 1);
    struct Case {
        int typed, dealt;
        QString note; // empty: no note
    };
    const Case cases[] = {
        {high + 50, high, QString("held to the table maximum, $%1").arg(high)},
        {low - 1, low, QString("held to the table minimum, $%1").arg(low)},
        {-20, low, QString("held to the table minimum, $%1").arg(low)},
        {low + 1, low + 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeBet(QString::number(c.typed));
        ClickDeal();
        const DealOutcome& deal = form->table().LastDeal();
        EXPECT_EQ(deal.bet, c.dealt);
        EXPECT_LE(std::abs(deal.change), 2.0 * c.dealt); // a double wins twice the held bet
        EXPECT_EQ(box->text(), QString::number(c.dealt));
        const auto* note = form->findChild<QLabel*>("HeldBetNote");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisible(), !c.note.isEmpty());
        if (!c.note.isEmpty()) {
            EXPECT_EQ(note->text(), c.note);
        }
    }
    Trigger("Tester");
    EXPECT_FALSE(form->findChild<QLabel*>("HeldBetNote")->isVisible());
}

// The box stands ready, focused, before the first deal of every test in Normal Play: the
// typing goes into it, and Enter deals at the bet typed.
TEST_F(NormalPlayBet, TheBoxIsReadyWheneverABetCanBeTyped) {
    Trigger("Normal Play");
    EXPECT_TRUE(BoxReady()) << "on switching to Normal Play";
    QTest::mouseClick(form->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton); // RESET
    EXPECT_TRUE(BoxReady()) << "after RESET";
    Trigger("&Shuffle Now");
    EXPECT_TRUE(BoxReady()) << "after Shuffle Now";

    // "Run Test With New Settings" starts a test back in Tester mode; Normal Play again.
    QTimer::singleShot(0, strategy.get(), [this] { strategy->BitBtn1->click(); });
    Trigger("&Configure");
    EXPECT_FALSE(form->table().NormalPlay());
    EXPECT_EQ(form->focusWidget(), form->DealNow());
    Trigger("Normal Play");
    ASSERT_TRUE(BoxReady()) << "before the first deal of a new test";
    QTest::keyClicks(form->focusWidget(), "40"); // replaces the bet shown
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->table().Deals(), 1);
    EXPECT_EQ(form->table().LastDeal().bet, 40);
    EXPECT_TRUE(BoxReady()) << "after a deal";
}

TEST_F(NormalPlayBet, ATextThatIsNoNumberIsRefusedOnceAndDealsNothing) {
    Trigger("Normal Play");
    TypeBet("abc");
    const QStringList boxes = test::RunClosingMessageBoxes([this] { ClickDeal(); });
    EXPECT_EQ(boxes, QStringList{"'abc' is not a valid integer value"});
    EXPECT_EQ(form->table().Deals(), 0);
    // Enter in the box does the same.
    EXPECT_EQ(test::RunClosingMessageBoxes([this] { QTest::keyClick(box, Qt::Key_Return); }),
              boxes);
    EXPECT_EQ(form->table().Deals(), 0);
}

// However long the per-hand figure grows, the bet box stays clear of "next bet:" and of
// "previous: $".
TEST_F(NormalPlayBet, TheBoxMovesWithTheBetAlongItsBar) {
    Trigger("Normal Play");
    test::Inside(form->table()).HandsDealt = 1;
    test::Money(form->table()).BankRoll = -123'456'789.5;
    ClickDeal();
    const QWidget* bar = box->parentWidget();
    QRect caption, previous;
    for (const QLabel* label : bar->findChildren<QLabel*>()) {
        if (label->text() == "next bet:") caption = label->geometry();
        if (label->text() == "previous: $") previous = label->geometry();
    }
    EXPECT_LT(caption.right(), box->geometry().left());
    EXPECT_LT(box->geometry().right(), previous.left());
    EXPECT_LE(box->geometry().right(), bar->width());
}

} // namespace
} // namespace qv::ui
