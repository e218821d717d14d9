// SPDX-License-Identifier: GPL-3.0-or-later
// The progression editor's quicker step entry, its question before a changed step is lost,
// and its preview of the bets, worked with real clicks and keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <sstream>
#include <tuple>

#include "WindowDriver.h"
#include "betting/Systems.h"
#include "ui/ProgressionWindow.h"
#include "ui/SpinButton.h"

namespace qv::ui {
namespace {

class ProgressionEditing : public ::testing::Test {
protected:
    void SetUp() override { editor.show(); }

    template <class T = QWidget> T* Get(const QString& name) {
        return test::Find<T>(&editor, name);
    }
    void Click(const QString& name) { QTest::mouseClick(Get<QPushButton>(name), Qt::LeftButton); }
    void Arrow(const QString& upDown, bool up, int times = 1) {
        SpinButton* spin = Get<SpinButton>(upDown);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(up ? spin->UpArrow() : spin->DownArrow(), Qt::LeftButton);
    }
    // Picks an item of an action list from the keyboard, as a user tabbing to it does.
    void Choose(const QString& combo, int item) {
        auto* box = Get<QComboBox>(combo);
        box->setFocus();
        while (box->currentIndex() != item)
            QTest::keyClick(box, box->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
    }
    int Byte(int offset) const { return editor.Record()[static_cast<std::size_t>(offset)]; }

    // Runs the action; answers the question it asks, if any, with that button. Returns the
    // question, or an empty text when none was asked.
    QString Answering(QMessageBox::StandardButton answer, const std::function<void()>& action) {
        QString asked;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !asked.isEmpty()) return;
            asked = box->text();
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
        timer.start();
        action();
        return asked;
    }

    ProgressionWindow editor;
};

TEST_F(ProgressionEditing, SaveToStepsFillsTheStepsFromTheOneShownToTen) {
    for (int from : {1, 7}) {
        SCOPED_TRACE(from);
        Click("Clear1");
        Arrow("Num3UpDown", true, from - 1);
        EXPECT_EQ(Get<QPushButton>("SaveToLast3")->text(),
                  QStringLiteral("Save to steps %1\u201310").arg(from));
        Click("Edit3");
        Choose("Action3", 4); // multiply bet by: a new step starts at 2
        EXPECT_EQ(Get<QLineEdit>("Option3")->text(), "2");
        Click("SaveToLast3");
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(Byte(prog::LossesInRow + n), n >= from ? 4 : 0) << n;
            EXPECT_EQ(Byte(prog::LossesInRow + 10 + n), n >= from ? 4 : 0) << n;
            EXPECT_EQ(Byte(prog::LossesInRow + 20 + n), 0) << n;
        }
        EXPECT_TRUE(Get<QCheckBox>("ProgEnable")->isChecked());
        EXPECT_FALSE(Get<QComboBox>("Action3")->isEnabled());
    }
    // The step shown is still the one it was saved from.
    EXPECT_EQ(Get<SpinButton>("Num3UpDown")->Position(), 7);
}

// The amount box takes a typed amount and the arrow keys, in half units within 0 to 10.
TEST_F(ProgressionEditing, TheAmountIsTypedOrSteppedWithTheArrowKeys) {
    Click("Clear1");
    Click("Edit3");
    Choose("Action3", 2); // increase bet by
    auto* amount = Get<QLineEdit>("Option3");
    QTest::mouseClick(amount, Qt::LeftButton);
    amount->selectAll();
    QTest::keyClicks(amount, "7.5");
    QTest::keyClick(amount, Qt::Key_Up); // half a unit more
    EXPECT_EQ(amount->text(), "8");
    QTest::keyClick(amount, Qt::Key_Down);
    QTest::keyClick(amount, Qt::Key_Down);
    EXPECT_EQ(amount->text(), "7");
    Click("Save3");
    EXPECT_EQ(Byte(prog::LossesInRow + 10 + 1), 14);

    // Leaving the box with an amount it cannot take: the nearest one it can, or the last.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"12", "10", 20}, {"3.3", "3.5", 7}, {"abc", "3.5", 7}, {"-1", "0", 0}};
    for (const auto& [typed, shown, stored] : cases) {
        SCOPED_TRACE(typed);
        Click("Edit3");
        QTest::mouseClick(amount, Qt::LeftButton);
        amount->selectAll();
        QTest::keyClicks(amount, typed);
        QTest::keyClick(amount, Qt::Key_Return);
        EXPECT_EQ(amount->text(), shown);
        Click("Save3");
        EXPECT_EQ(Byte(prog::LossesInRow + 10 + 1), stored);
    }
}

// A new step's amount starts where its action makes sense: "Save to steps" right after
// choosing "multiply bet by" multiplies by 2, not by 0.
TEST_F(ProgressionEditing, ANewStepStartsAtAnAmountThatSuitsItsAction) {
    const std::tuple<int, const char*, int> cases[] = {
        {1, "1", 2}, {2, "1", 2}, {3, "1", 2}, {4, "2", 4}, {5, ".5", 1}};
    for (const auto& [action, shown, stored] : cases) {
        SCOPED_TRACE(action);
        Click("Clear1");
        Click("Edit3");
        Choose("Action3", action);
        EXPECT_EQ(Get<QLineEdit>("Option3")->text(), shown);
        Click("SaveToLast3");
        EXPECT_EQ(Byte(prog::LossesInRow + 10 + 1), stored);
        EXPECT_EQ(Byte(prog::LossesInRow + 10 + 10), stored);
    }
    // An amount the user chose stays when the action changes.
    Click("Edit3");
    Arrow("UpDown3", true, 3);
    Choose("Action3", 1);
    EXPECT_EQ(Get<QLineEdit>("Option3")->text(), "2");
}

TEST_F(ProgressionEditing, MovingToAnotherStepWithAChangedStepAsks) {
    struct Case {
        QMessageBox::StandardButton answer;
        int stored;    // the action stored for 1 loss in a row
        int shownStep; // the step shown afterwards
        bool editing;  // still editing the changed step
    };
    for (const Case& c :
         {Case{QMessageBox::Save, 2, 2, false}, Case{QMessageBox::Discard, 0, 2, false},
          Case{QMessageBox::Cancel, 0, 1, true}}) {
        SCOPED_TRACE(c.answer);
        Click("Clear1");
        Click("Edit3");
        Choose("Action3", 2); // increase bet by
        const QString asked = Answering(c.answer, [&] { Arrow("Num3UpDown", true); });
        EXPECT_EQ(asked, "The step for after 1 Losses In a Row was changed and not saved.");
        EXPECT_EQ(Byte(prog::LossesInRow + 1), c.stored);
        EXPECT_EQ(Get<SpinButton>("Num3UpDown")->Position(), c.shownStep);
        EXPECT_EQ(Get<QComboBox>("Action3")->isEnabled(), c.editing);
        EXPECT_EQ(Get<QComboBox>("Action3")->currentIndex(), c.editing          ? 2
                                                             : c.shownStep == 2 ? 0
                                                                                : 2);
    }
    // A step opened for editing and left as it was moves on without a word.
    Click("Clear1");
    Click("Edit3");
    EXPECT_EQ(Answering(QMessageBox::Cancel, [&] { Arrow("Num3UpDown", true); }), "");
    EXPECT_EQ(Get<SpinButton>("Num3UpDown")->Position(), 2);
}

TEST_F(ProgressionEditing, LeavingWithAChangedStepAsks) {
    struct Case {
        QMessageBox::StandardButton answer;
        bool open;  // the editor stays open
        int stored; // the default action stored
    };
    for (const Case& c : {Case{QMessageBox::Cancel, true, 0}, Case{QMessageBox::Discard, false, 0},
                          Case{QMessageBox::Save, false, 1}}) {
        SCOPED_TRACE(c.answer);
        editor.show();
        Click("Clear1");
        Click("EditDefault");
        Choose("DefaultAction", 1); // set bet to
        Click("Edit4");
        Choose("Action4", 6);
        const QString asked = Answering(c.answer, [&] { Click("Exit1"); });
        EXPECT_EQ(asked, "These steps were changed and not saved:\n   the Default Action\n"
                         "   after 1 Winning Progressions");
        EXPECT_EQ(editor.isVisible(), c.open);
        EXPECT_EQ(Byte(prog::DefaultAction), c.stored);
        EXPECT_EQ(Byte(prog::WinningProgs + 1), c.stored == 1 ? 6 : 0);
        if (!c.open) {
            EXPECT_EQ(Get<QComboBox>("DefaultAction")->currentIndex(), c.stored);
        }
    }
}

// The Martingale the program ships, in the editor at a $10 unit and a $250 maximum.
class MartingalePreview : public ProgressionEditing {
protected:
    void SetUp() override {
        const SettingsImage s = SystemSettings(ShippedSystems()[1]);
        std::istringstream in(std::string(s.bytes.begin() + kProgressionOffset, s.bytes.end()));
        editor.GetProgressionData(in);
        editor.SetGameSettingsSource([s] { return s; });
        editor.show();
    }
    QString Cell(int row, int column) { return editor.Preview()->item(row, column)->text(); }
    bool Marked(int row, int column) { return editor.Preview()->item(row, column)->font().bold(); }
};

TEST_F(MartingalePreview, MarksTheSixthBetOfALosingRunWhichTheMaximumCuts) {
    EXPECT_EQ(Cell(0, 0), QStringLiteral("1  \u00b7  $10"));
    EXPECT_EQ(Cell(4, 0), QStringLiteral("16  \u00b7  $160"));
    EXPECT_EQ(Cell(5, 0), QStringLiteral("25  \u00b7  $250"));
    for (int row = 0; row < 11; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(Marked(row, column), row == 5 && column == 0) << row << "," << column;
    EXPECT_EQ(Cell(7, 2), QStringLiteral("1  \u00b7  $10")); // seven losses, then a win
    EXPECT_EQ(Get<QLabel>("PreviewGame")->text(), "At a unit of $10, table limits $10 to $250:");
    EXPECT_TRUE(Get<QLabel>("PreviewNote")
                    ->text()
                    .contains("Losses in a row: the 6th bet, $320 cut to the $250 maximum."));
}

TEST_F(MartingalePreview, ShowsTheStepsAsTheyAreSaved) {
    Arrow("Num3UpDown", true, 3); // 4 losses in a row
    Click("Edit3");
    Choose("Action3", 0);                                      // do nothing
    EXPECT_EQ(Cell(4, 0), QStringLiteral("16  \u00b7  $160")); // not saved yet
    Click("Save3");
    EXPECT_EQ(Cell(4, 0), QStringLiteral("8  \u00b7  $80"));
    EXPECT_EQ(Cell(5, 0), QStringLiteral("16  \u00b7  $160"));
    EXPECT_TRUE(Marked(6, 0));
    Get<QCheckBox>("ProgEnable")->click(); // off: one unit flat
    EXPECT_EQ(Cell(6, 0), QStringLiteral("1  \u00b7  $10"));
    EXPECT_FALSE(Marked(6, 0));
}

} // namespace
} // namespace qv::ui
