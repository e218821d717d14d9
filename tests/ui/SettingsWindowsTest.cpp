// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <sstream>

#include "ui/CombinationsWindow.h"
#include "ui/LimitAlarm.h"

namespace qv::ui {
namespace {

// Keeps the low byte of each int, so 255 becomes the single byte 0xFF in the string.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

// The record is six bytes, and an editor with nothing chosen writes 255 in each. On reading, byte
// 1 goes to BJCount and byte 2 is skipped. Bytes 3 to 6 go to DW, DL, SW and SL, so 1,0,0,1,255,7
// loads as 1,0,1,1,1.
TEST(CombinationsWindow, RoundTripsItsSixBytes) {
    CombinationsWindow special;
    EXPECT_EQ(special.windowTitle(), "Blackjack and Multiple Wins or Losses");
    std::ostringstream empty;
    special.SetSpecialData(empty); // nothing chosen yet
    EXPECT_EQ(empty.str(), Bytes({255, 255, 255, 255, 255, 255}));

    std::istringstream in(Bytes({1, 0, 0, 1, 255, 7}));
    special.GetSpecialData(in);
    EXPECT_EQ(special.BJCount()->currentIndex(), 1);
    EXPECT_EQ(special.DWCount()->currentIndex(), 0);
    EXPECT_EQ(special.DLCount()->currentIndex(), 1);
    EXPECT_EQ(special.SWCount()->currentIndex(), 1); // 255 loads as item 1
    EXPECT_EQ(special.SLCount()->currentIndex(), 1); // so does 7
    std::ostringstream out;
    special.SetSpecialData(out);
    EXPECT_EQ(out.str(), Bytes({1, 1, 0, 1, 1, 1}));
}

// From 0,1,1: BJ takes 0, the copy byte 1 is skipped, and DW takes 1. DL finds the stream
// exhausted and is left with no item, -1.
TEST(CombinationsWindow, CopyByteIsDroppedAndAShortStreamStops) {
    CombinationsWindow special;
    std::istringstream in(Bytes({0, 1, 1}));
    special.GetSpecialData(in);
    EXPECT_EQ(special.BJCount()->currentIndex(), 0);
    EXPECT_EQ(special.DWCount()->currentIndex(), 1);
    EXPECT_EQ(special.DLCount()->currentIndex(), -1);
    // GetData maps a stored byte to an item index: 2 stays 2, while -1 becomes 1.
    EXPECT_EQ(CombinationsWindow::GetData(2), 2);
    EXPECT_EQ(CombinationsWindow::GetData(-1), 1);
}

TEST(HitLimitWindow, OpensModallyWithTheSoundAndOkayStopsIt) {
    // SDL's dummy audio driver lets the sound count as playing without an audio device.
    qputenv("SDL_AUDIODRIVER", "dummy");
    LimitAlarm hitLimit;
    EXPECT_EQ(hitLimit.windowTitle(), "Limit or Ceiling Reached");
    bool playingWhileOpen = false;
    bool focused = false;
    // Alarm returns only once the dialog has closed, so the checks run from a timer while it is
    // open. Clicking OK ends the modal run.
    QTimer::singleShot(50, [&] {
        playingWhileOpen = hitLimit.Sound().Playing();
        focused = QApplication::activeModalWidget() == &hitLimit &&
                  hitLimit.focusWidget() == hitLimit.OKButton();
        hitLimit.OKButton()->click();
    });
    hitLimit.Alarm();
    EXPECT_TRUE(playingWhileOpen);
    EXPECT_TRUE(focused);
    EXPECT_FALSE(hitLimit.Sound().Playing());
    EXPECT_FALSE(hitLimit.isVisible());
}

TEST(HitLimitWindow, SilentWhenTheAlarmIsOffOrCannotPlay) {
    LimitAlarm hitLimit;
    // With the audible check returning false, the alarm opens without starting the sound.
    hitLimit.SetAudibleCheck([] { return false; });
    bool playing = true;
    QTimer::singleShot(20, [&] {
        playing = hitLimit.Sound().Playing();
        hitLimit.close(); // closing by the title bar stops any sound too
    });
    hitLimit.Alarm();
    EXPECT_FALSE(playing);
    // Play reports failure when the file cannot be loaded.
    EXPECT_FALSE(hitLimit.Sound().Play("no-such-file.wav"));
}

} // namespace
} // namespace qv::ui
