// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sstream>

#include "WindowDriver.h"
#include "ui/SpinButton.h"
#include "ui/TrackingWindow.h"

namespace qv::ui {
namespace {

// The tracking window, shown, with its controls found by name.
class TrackingWindowTest : public ::testing::Test {
protected:
    // The window is shown because a child of a hidden window never reports isVisible, and
    // UnitsShown relies on that.
    void SetUp() override { tracking.show(); }

    // A missing control fails the test through Find's EXPECT but still returns null.
    template <class T = QWidget> T* Get(const QString& name) {
        return test::Find<T>(&tracking, name);
    }
    void ClickTo(const QString& name, int position) { test::ClickTo(&tracking, name, position); }
    void Click(const QString& name) { test::Press(&tracking, name); }
    // Saves the entry of a count through the window.
    void SaveEntry(int count, int action, int units) {
        ClickTo("WLUpDown", count);
        Click("Edit2");
        Get<QComboBox>("WLAction")->setCurrentIndex(action);
        ClickTo("WLUUpDown", units);
        Click("Save2");
    }
    // An entry's bytes sit at a base offset plus the count, so count -10 uses WLAction - 10 and
    // WLUnits - 10.
    int Byte(int offset) const { return tracking.Record()[static_cast<std::size_t>(offset)]; }
    // The unit2 label, the units box and its spin button must show or hide together, and that
    // shared state is returned.
    bool UnitsShown() {
        const bool shown = Get<QLabel>("unit2")->isVisible();
        EXPECT_EQ(Get<QLineEdit>("WLUnits")->isVisible(), shown);
        EXPECT_EQ(Get<SpinButton>("WLUUpDown")->isVisible(), shown);
        return shown;
    }

    TrackingWindow tracking;
};

TEST_F(TrackingWindowTest, EntrySavedForACountLandsAtItsOffsets) {
    struct Case {
        int count, action, units;
    };
    const Case cases[] = {{-10, 2, 3}, {0, 5, 2}, {7, 1, 20}, {-19, 4, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SaveEntry(c.count, c.action, c.units);
        EXPECT_EQ(Byte(track::WLAction + c.count), c.action);
        EXPECT_EQ(Byte(track::WLUnits + c.count), c.units);
        EXPECT_FALSE(Get<QComboBox>("WLAction")->isEnabled());
        EXPECT_FALSE(Get<QCheckBox>("WLEnable")->isChecked()); // saving does not enable
    }
    // Shown again from the record; a count never saved shows "do nothing" and no units.
    ClickTo("WLUpDown", -10);
    EXPECT_EQ(Get<QLineEdit>("WLCount")->text(), "-10");
    EXPECT_EQ(Get<QComboBox>("WLAction")->currentText(), "increase bet by");
    EXPECT_EQ(Get<QLineEdit>("WLUnits")->text(), "3");
    EXPECT_TRUE(UnitsShown());
    ClickTo("WLUpDown", 3);
    EXPECT_EQ(Get<QComboBox>("WLAction")->currentText(), "do nothing");
    EXPECT_FALSE(UnitsShown());
}

// The units byte of -20 is the action byte of +20 (WLUnits - 20 equals WLAction + 20), so saving
// +20 with action 4 makes -20 show units 4, and saving -20 with units 6 turns +20's action to 6.
TEST_F(TrackingWindowTest, CountsPlusAndMinusTwentyShareAByte) {
    SaveEntry(20, 4, 3);
    ClickTo("WLUpDown", -20);
    EXPECT_EQ(Get<QLineEdit>("WLUnits")->text(), "4"); // the action code of +20

    SaveEntry(-20, 1, 6);
    ClickTo("WLUpDown", 20);
    EXPECT_EQ(Get<QComboBox>("WLAction")->currentText(), "new shoe/reshuffle");
    // Shown from the record, only "do nothing" hides the units; chosen, this action hides them.
    EXPECT_TRUE(UnitsShown());
    Click("Edit2");
    // Index 0 is chosen first because the combo already shows index 6, and setting the same index
    // again raises no change signal, so the units would stay shown.
    Get<QComboBox>("WLAction")->setCurrentIndex(0);
    Get<QComboBox>("WLAction")->setCurrentIndex(6);
    EXPECT_FALSE(UnitsShown());
    Get<QComboBox>("WLAction")->setCurrentIndex(3);
    EXPECT_TRUE(UnitsShown());
}

// Checking one enable box unchecks the other, and unchecking the checked one leaves both off.
TEST_F(TrackingWindowTest, EnableBoxesExcludeEachOther) {
    auto* bt = Get<QCheckBox>("BTEnable");
    auto* wl = Get<QCheckBox>("WLEnable");
    bt->click();
    wl->click();
    EXPECT_FALSE(bt->isChecked());
    EXPECT_TRUE(wl->isChecked());
    bt->click();
    EXPECT_TRUE(bt->isChecked());
    EXPECT_FALSE(wl->isChecked());
    bt->click();
    EXPECT_FALSE(bt->isChecked() || wl->isChecked());
}

// Settings and two entries are set first; Clear2 then zeroes entry bytes 0 to 79 and puts the
// count back at 0, while the boxes, bet ceiling and reset count stay.
TEST_F(TrackingWindowTest, ClearDataKeepsTheSettingsAndTheUnitsOfPlusTwenty) {
    Get<QCheckBox>("BTEnable")->click();
    Get<QCheckBox>("RoundOff")->click();
    Get<QCheckBox>("Reset1")->click();
    ClickTo("BCUpDown", 50);
    EXPECT_EQ(Get<QLineEdit>("BetCeiling")->text(), "50");
    ClickTo("WLRUpDown", 3);
    SaveEntry(-5, 3, 2);
    SaveEntry(20, 2, 7);
    std::ostringstream before;
    tracking.SetTrackingData(before);
    // The units of +20 sit at offset 80, just past the cleared range, so they survive Clear2.
    ASSERT_EQ(Byte(track::WLUnits + 20), 7);

    ClickTo("WLUpDown", -5);
    Click("Clear2");
    for (int i = 0; i < 80; ++i)
        ASSERT_EQ(Byte(i), 0) << i;
    EXPECT_EQ(Get<SpinButton>("WLUpDown")->Position(), 0);
    EXPECT_EQ(Get<QLineEdit>("WLCount")->text(), "0");
    EXPECT_TRUE(Get<QCheckBox>("BTEnable")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("Reset1")->isChecked());
    EXPECT_EQ(Get<QLineEdit>("BetCeiling")->text(), "50");
    EXPECT_EQ(Get<QLineEdit>("WLReset")->text(), "3");
    // Offsets 80 to 86 stay; 87 is wherever the units spin button stands.
    std::ostringstream after;
    tracking.SetTrackingData(after);
    EXPECT_EQ(after.str().substr(80, 7), before.str().substr(80, 7));
}

TEST_F(TrackingWindowTest, RecordRoundTripsThroughAStream) {
    std::string bytes(track::Size, '\0');
    // The 81 entry bytes, offsets 0 to 80, cycle through six values that include zero, space and
    // control characters, and every one must come back unchanged.
    for (int i = 0; i < 81; ++i)
        bytes[static_cast<std::size_t>(i)] = "\x09\x0a\x0d\x20\x00\x05"[i % 6];
    // In the order of the checks below, these are the bet ceiling, BT enable, round off, WL
    // enable, reset, reset count and the units spin position.
    const std::string settings = {32, 1, 1, 0, 1, 10, 9}; // bytes 81 to 87
    bytes.replace(81, 7, settings);
    tracking.close();
    std::istringstream in(bytes);
    tracking.GetTrackingData(in);

    EXPECT_EQ(Get<QLineEdit>("BetCeiling")->text(), "32");
    EXPECT_TRUE(Get<QCheckBox>("BTEnable")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("RoundOff")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("WLEnable")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("Reset1")->isChecked());
    EXPECT_EQ(Get<QLineEdit>("WLReset")->text(), "10");
    EXPECT_EQ(Get<SpinButton>("WLUUpDown")->Position(), 9);
    std::ostringstream out;
    tracking.SetTrackingData(out);
    // Written back, the record must equal the bytes read, including any zeros past offset 87.
    EXPECT_EQ(out.str(), bytes);

    // A short stream sets only the controls whose bytes it holds.
    std::istringstream shortIn(std::string(82, '\x0d') + '\0');
    tracking.GetTrackingData(shortIn);
    EXPECT_EQ(Get<QLineEdit>("BetCeiling")->text(), "13");
    EXPECT_FALSE(Get<QCheckBox>("BTEnable")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("RoundOff")->isChecked());
    EXPECT_EQ(Get<QLineEdit>("WLReset")->text(), "10");
}

TEST_F(TrackingWindowTest, OpensWithItsTextsAndTheExitFocused) {
    EXPECT_EQ(tracking.windowTitle(), "Tracking Systems");
    EXPECT_EQ(tracking.size(), QSize(632, 453));
    EXPECT_EQ(tracking.focusWidget(), Get<QPushButton>("Exit1"));
    EXPECT_EQ(Get<QLineEdit>("WLCount")->text(), "0"); // the count starts at 0, not at -20
    EXPECT_EQ(Get<QPlainTextEdit>("Memo1")->toPlainText().split('\n').at(6),
              "  -10 and win.  Add 4 to -10.");
    // The count is hands won less hands lost, the sign of the example below it.
    const QStringList memo2 = Get<QPlainTextEdit>("Memo2")->toPlainText().split('\n');
    EXPECT_EQ(memo2.mid(2, 3).join('|'), "  the count is the number of hands won|"
                                         "  less the number of hands the dealer|  has won.");
    EXPECT_EQ(memo2.at(7), "  dealer has won 2 more hands than you.");
    Click("Exit1");
    EXPECT_FALSE(tracking.isVisible());
}

// Writes a picture of the window with a few win/loss entries to /tmp/shots.
TEST_F(TrackingWindowTest, DISABLED_Screenshots) {
    SaveEntry(-3, 2, 1);
    SaveEntry(-6, 2, 2);
    SaveEntry(3, 1, 1);
    Get<QCheckBox>("WLEnable")->click();
    Get<QCheckBox>("Reset1")->click();
    ClickTo("WLRUpDown", 2);
    ClickTo("WLUpDown", -6);
    QDir().mkpath("/tmp/shots");
    EXPECT_TRUE(tracking.grab().save("/tmp/shots/tracking.png"));
}

} // namespace
} // namespace qv::ui
