// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <sstream>

#include "WindowDriver.h"
#include "ui/ProgressionWindow.h"
#include "ui/SpinButton.h"

namespace qv::ui {
namespace {

// The editor, shown, with its controls found by name as the user would reach them.
class ProgressionWindowTest : public ::testing::Test {
protected:
    // Showing the editor first matters because Qt reports a child as not visible whenever its
    // window is hidden, and the visibility checks below rely on that.
    void SetUp() override { editor.show(); }

    // Finds a child of the editor by object name through the shared driver. T defaults to QWidget
    // for callers that only need the control itself.
    template <class T = QWidget> T* Get(const QString& name) {
        return test::Find<T>(&editor, name);
    }
    // Both helpers pass the editor and a control name to the shared driver, so each test names a
    // control exactly as the editor names it.
    void ClickTo(const QString& name, int position) { test::ClickTo(&editor, name, position); }
    void Click(const QString& name) { test::Press(&editor, name); }
    // Reads one byte of the editor's record. The offset is cast to size_t, so a negative offset
    // must never reach here; this is why the kind check in the first test skips -1.
    int Byte(int offset) const { return editor.Record()[static_cast<std::size_t>(offset)]; }

    ProgressionWindow editor;
};

// One row per step group. group is the suffix of that group's Edit, Save, Action, Option and
// UpDown controls. counts are the spin buttons set to pick the step. The four ints are record
// offsets where the saved fields must land.
struct GroupCase {
    const char* name;
    int group;
    std::vector<std::pair<const char*, int>> counts; // spin button, position
    int action, amount, endSeq, kind;                // expected offsets; kind -1: none
};

// The offsets follow from the counts. In group 1, 3 wins and 2 losses put action, amount,
// EndSequence and kind at 32, 132, 232 and 332, which is one 100-byte block per field. In group 2,
// 4 in a row gives 404, 414 and 424, which is blocks of 10.
TEST_F(ProgressionWindowTest, StepSavedInEachGroupLandsAtItsOffset) {
    const GroupCase cases[] = {
        {"3 wins and 2 losses", 1, {{"Num1UpDown", 3}, {"LossUpDown", 2}}, 32, 132, 232, 332},
        {"4 wins in a row", 2, {{"Num2UpDown", 4}}, 404, 414, 424, -1},
        {"1 loss in a row", 3, {{"Num3UpDown", 1}}, 431, 441, 451, -1},
        {"10 winning progressions", 4, {{"Num4UpDown", 10}}, 470, 480, 490, -1},
        {"7 losing progressions", 5, {{"Num5UpDown", 7}}, 497, 507, 517, -1},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear1 empties the record between cases, so the count of nonzero bytes at the end sees
        // only this case's writes.
        Click("Clear1");
        const QString g = QString::number(c.group);
        for (const auto& [name, position] : c.counts)
            ClickTo(name, position);
        Click("Edit" + g);
        // Item 2 takes an amount. Stepping the amount spin button to position 3 shows 1.5, which
        // is 3 × 0.5, yet the record stores the position 3 and not 1.5.
        Get<QComboBox>("Action" + g)->setCurrentIndex(2); // "increase bet by"
        ClickTo("UpDown" + g, 3);
        EXPECT_EQ(Get<QLineEdit>("Option" + g)->text(), "1.5");
        // Group 1 names its EndSequence box with no suffix; every other group appends its number.
        Get<QCheckBox>(c.group == 1 ? QString("EndSeq") : "EndSeq" + g)->setChecked(true);
        if (c.group == 1) {
            Get<QCheckBox>("WinProg")->setChecked(true);
            // The winning and losing boxes exclude each other. The one checked last is kept, and
            // the losing kind is stored as 2.
            Get<QCheckBox>("LoseProg")->setChecked(true); // takes over from WinProg
            EXPECT_FALSE(Get<QCheckBox>("WinProg")->isChecked());
        }
        // Saving writes the step and also checks ProgEnable, which puts 7 at prog::ProgEnable.
        Click("Save" + g);

        EXPECT_EQ(Byte(c.action), 2);
        EXPECT_EQ(Byte(c.amount), 3);
        EXPECT_EQ(Byte(c.endSeq), 1);
        if (c.kind >= 0) {
            EXPECT_EQ(Byte(c.kind), 2);
        }
        EXPECT_TRUE(Get<QCheckBox>("ProgEnable")->isChecked());
        EXPECT_EQ(Byte(prog::ProgEnable), 7);
        // Counts every nonzero byte in the record. Each case expects action, amount, EndSequence
        // and ProgEnable's 7, plus the kind byte in group 1. That makes 5 for group 1 and 4 for
        // the others, so any stray write raises the count.
        int changed = 0;
        for (int i = 0; i < prog::Size; ++i)
            changed += Byte(i) != 0;
        EXPECT_EQ(changed, c.kind >= 0 ? 5 : 4); // nothing else was written
        // After Save, the group's action box is disabled until the next Edit.
        EXPECT_FALSE(Get<QComboBox>("Action" + g)->isEnabled());
    }
}

// Items 0 and 6 take no amount. Items 1 to 3 show the amount with a unit label. Items 4 and 5,
// multiply and divide, show the amount with no unit.
TEST_F(ProgressionWindowTest, AmountAndUnitsShowOnlyForActionsThatTakeThem) {
    struct Case {
        int action;
        bool amount, units;
    };
    const Case cases[] = {{0, false, false}, {1, true, true},  {2, true, true},  {3, true, true},
                          {4, true, false},  {5, true, false}, {6, false, false}};
    Click("Edit2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Get<QComboBox>("Action2")->setCurrentIndex(c.action);
        EXPECT_EQ(Get<QLineEdit>("Option2")->isVisible(), c.amount);
        EXPECT_EQ(Get<SpinButton>("UpDown2")->isVisible(), c.amount);
        EXPECT_EQ(Get<QLabel>("unit2")->isVisible(), c.units);
    }
}

// The same rule is checked for the default action and for a group 3 step. Choosing divide while
// the amount is 0 raises the position to 1, and stepping down from 1 stays at 1. The saved amount
// byte is therefore 1.
TEST_F(ProgressionWindowTest, DivideByZeroBecomesHalfAUnit) {
    struct Row {
        const char *edit, *save, *action, *option, *upDown;
        int actionOffset, amountOffset;
    };
    const Row rows[] = {
        {"EditDefault", "SaveDefault", "DefaultAction", "DefOption", "DefUpDown",
         prog::DefaultAction, prog::DefOption},
        {"Edit3", "Save3", "Action3", "Option3", "UpDown3", 431, 441},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        Click(r.edit);
        Get<QComboBox>(r.action)->setCurrentIndex(5); // "divide bet by" while the amount is 0
        EXPECT_EQ(Get<QLineEdit>(r.option)->text(), ".5");
        EXPECT_EQ(Get<SpinButton>(r.upDown)->Position(), 1);
        Get<SpinButton>(r.upDown)->Click(false); // stepping down to 0 jumps back
        EXPECT_EQ(Get<SpinButton>(r.upDown)->Position(), 1);
        // Once the spin button has stepped, the box is rewritten with a leading zero, unlike the
        // ".5" set when the action was chosen.
        EXPECT_EQ(Get<QLineEdit>(r.option)->text(), "0.5");
        Click(r.save);
        EXPECT_EQ(Byte(r.actionOffset), 5);
        EXPECT_EQ(Byte(r.amountOffset), 1);
    }
}

TEST_F(ProgressionWindowTest, ClearDataKeepsTheTopLine) {
    ClickTo("SBUpDown", 3);
    ClickTo("PRUpDown", 2);
    Click("EditDefault");
    Get<QComboBox>("DefaultAction")->setCurrentIndex(1);
    Click("SaveDefault");
    ClickTo("Num2UpDown", 5);
    Click("Edit2");
    Get<QComboBox>("Action2")->setCurrentIndex(6);
    Click("Save2");
    ASSERT_EQ(Byte(prog::StartBet), 3);
    // In the first test, 404 held 4 wins in a row, so 405 is the step for 5 wins in a row, with
    // action 6.
    ASSERT_EQ(Byte(405), 6);

    Click("Clear1");
    // Every byte below prog::ProgReset must be zero while StartBet still holds 3, so StartBet lies
    // at or past ProgReset.
    for (int i = 0; i < prog::ProgReset; ++i)
        ASSERT_EQ(Byte(i), 0) << i;
    EXPECT_EQ(Byte(prog::ProgReset), 2);
    EXPECT_EQ(Byte(prog::StartBet), 3);
    EXPECT_EQ(Get<QLineEdit>("SBEdit")->text(), "3");
    EXPECT_EQ(Get<QLineEdit>("ProgReset")->text(), "2");
    EXPECT_FALSE(Get<QCheckBox>("ProgEnable")->isChecked());
    EXPECT_EQ(Get<QComboBox>("DefaultAction")->currentIndex(), 0);
    EXPECT_FALSE(Get<QLineEdit>("DefOption")->isVisible());
    // Count spin buttons go back to position 1 and the group actions go back to item 0.
    EXPECT_EQ(Get<SpinButton>("Num2UpDown")->Position(), 1);
    EXPECT_EQ(Get<QComboBox>("Action2")->currentIndex(), 0);
}

TEST_F(ProgressionWindowTest, EnableFlagSharesItsByteWithTheLastLosingStep) {
    // The tenth losing-progression step saved without EndSequence: closing with testing
    // enabled stores 7 there, so the step shows EndSequence when it is shown again.
    ClickTo("Num5UpDown", 10);
    Click("Edit5");
    Get<QComboBox>("Action5")->setCurrentIndex(1);
    Click("Save5");
    // Closing the editor writes the ProgEnable box into the record. Saving the step had checked
    // the box, so 7 is stored.
    editor.close();
    EXPECT_EQ(Byte(prog::ProgEnable), 7);
    editor.show();
    EXPECT_TRUE(Get<QCheckBox>("EndSeq5")->isChecked());

    // Unchecking the box and closing stores 0, which clears that step's EndSequence.
    Get<QCheckBox>("ProgEnable")->setChecked(false);
    // Exit1 closes the editor, and the enable flag is stored on that path too.
    Click("Exit1");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(Byte(prog::ProgEnable), 0);
    editor.show();
    EXPECT_FALSE(Get<QCheckBox>("EndSeq5")->isChecked());
}

// Within each 100-byte block, a group 1 step sits at 10 × wins + losses, so 2 wins and 1 loss is
// index 21. Action 4 at 21 is multiply. Amount position 4 at 121 shows as 2, which is 4 × 0.5.
// Kind 1 at 321 is winning. Group 3 counts from 430, so 3 losses is 433.
TEST_F(ProgressionWindowTest, ShowsTheStoredStepsWhenOpened) {
    std::string bytes(prog::Size, '\0');
    bytes[0 + 21] = 4; // 2 wins, 1 loss: multiply by 2, ends a winning progression
    bytes[100 + 21] = 4;
    bytes[300 + 21] = 1;
    bytes[430 + 3] = 6; // 3 losses in a row: new shoe
    std::istringstream in(bytes);
    // Closing stores the enable flag into the record, so the editor is closed before the stream is
    // read, not after.
    editor.close();
    editor.GetProgressionData(in);
    editor.show();
    ClickTo("Num1UpDown", 2);
    ClickTo("LossUpDown", 1);
    EXPECT_EQ(Get<QComboBox>("Action1")->currentText(), "multiply bet by");
    EXPECT_EQ(Get<QLineEdit>("Option1")->text(), "2");
    EXPECT_TRUE(Get<QCheckBox>("WinProg")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("LoseProg")->isChecked());
    // Multiply shows no unit label, as the earlier table requires for item 4.
    EXPECT_FALSE(Get<QLabel>("unit1")->isVisible());
    // A number typed into a count box picks that step as the arrows would.
    QLineEdit* num3 = Get<QLineEdit>("Num3");
    num3->selectAll();
    // With the box's text selected, a typed 3 replaces it. Focus then ends on Exit1 rather than
    // staying in the count box.
    QKeyEvent three(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3");
    QApplication::sendEvent(num3, &three);
    EXPECT_EQ(Get<SpinButton>("Num3UpDown")->Position(), 3);
    EXPECT_EQ(Get<QComboBox>("Action3")->currentText(), "new shoe/reshuffle");
    EXPECT_FALSE(Get<QLineEdit>("Option3")->isVisible());
    EXPECT_EQ(editor.focusWidget(), Get<QPushButton>("Exit1"));
}

TEST_F(ProgressionWindowTest, RecordRoundTripsThroughAStream) {
    std::string bytes(prog::Size, '\0');
    // Cycles a six-byte pattern, zero included, over the first 400 bytes. The output must match
    // the input byte for byte.
    for (int i = 0; i < 400; ++i)
        bytes[static_cast<std::size_t>(i)] = "\x09\x0a\x0d\x20\x00\x07"[i % 6];
    bytes[prog::ProgEnable] = 7;
    bytes[prog::DefaultAction] = 5;
    bytes[prog::DefOption] = 13;
    bytes[prog::ProgReset] = 9;
    bytes[prog::StartBet] = 10;
    std::istringstream in(bytes);
    editor.close();
    editor.GetProgressionData(in);

    EXPECT_TRUE(Get<QCheckBox>("ProgEnable")->isChecked());
    EXPECT_EQ(Get<QComboBox>("DefaultAction")->currentIndex(), 5);
    EXPECT_EQ(Get<SpinButton>("DefUpDown")->Position(), 13);
    EXPECT_EQ(Get<QLineEdit>("ProgReset")->text(), "9");
    EXPECT_EQ(Get<QLineEdit>("SBEdit")->text(), "10");
    editor.show(); // opening and closing the editor changes nothing
    editor.close();
    std::ostringstream out;
    // SetProgressionData writes the whole record, prog::Size bytes, which the comparison with
    // bytes checks.
    editor.SetProgressionData(out);
    EXPECT_EQ(out.str(), bytes);

    // A short stream replaces only the bytes it holds.
    std::istringstream shortIn(std::string(100, '\x20'));
    // The short stream overwrites only bytes 0 to 99. StartBet keeps 10, so it lies past offset
    // 99.
    editor.GetProgressionData(shortIn);
    std::ostringstream after;
    editor.SetProgressionData(after);
    EXPECT_EQ(after.str(), std::string(100, '\x20') + bytes.substr(100));
    EXPECT_EQ(Get<QLineEdit>("SBEdit")->text(), "10");
}

// Writes a picture of the editor with a Martingale entered to /tmp/shots.
TEST_F(ProgressionWindowTest, DISABLED_Screenshots) {
    // Builds a Martingale in group 3: counts 1 to 5 each get multiply with amount position 4,
    // which is 2. The default sets the bet to position 2, which is 1 unit.
    ClickTo("SBUpDown", 1);
    for (int n = 1; n <= 5; ++n) {
        ClickTo("Num3UpDown", n);
        Click("Edit3");
        Get<QComboBox>("Action3")->setCurrentIndex(4); // multiply bet by 2
        ClickTo("UpDown3", 4);
        Click("Save3");
    }
    ClickTo("Num3UpDown", 2);
    Click("EditDefault");
    Get<QComboBox>("DefaultAction")->setCurrentIndex(1); // set bet to 1
    ClickTo("DefUpDown", 2);
    Click("SaveDefault");
    // Leaves group 2 in edit mode so that the picture shows its controls enabled.
    Click("Edit2");
    // mkpath creates the folder and any parents; the save would fail if the folder were missing.
    QDir().mkpath("/tmp/shots");
    EXPECT_TRUE(editor.grab().save("/tmp/shots/progression.png"));
}

} // namespace
} // namespace qv::ui
