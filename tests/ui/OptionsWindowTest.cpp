// SPDX-License-Identifier: GPL-3.0-or-later
// The options window: its file, its controls and the hand-over of settings to the table.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../engine/TableAccess.h"
#include "AppFixture.h"
#include "ModalHelpers.h"
#include "ui/RadioGroup.h"

namespace qv::ui {
namespace {

using Options = test::AppFixture;

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one and its size check fails as zero.
QByteArray ReadFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate matters here: a shorter file written over a longer one must not keep the old tail
// bytes, or the short and empty file cases would read leftover settings.
void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Shows the options window modally from the table and runs action in it.
void InOptionsWindow(TableWindow& form, OptionsWindow& strategy,
                     const std::function<void()>& action) {
    // The timer is queued before Strategy1Click because that call shows the window modally and
    // returns only once it closes; the action runs inside that modal loop. The actions passed here
    // each end by clicking a button that closes the window.
    QTimer::singleShot(0, &strategy, [&] { action(); });
    form.Strategy1Click();
}

// Sets controls away from their defaults, saves, checks a few raw bytes, loads the file into a
// separate set of windows and saves again. A byte-identical second file shows that loading
// restores every saved field.
TEST_F(Options, EveryFieldRoundTripsThroughAFile) {
    OptionsWindow& s = *strategy;
    s.LoadOptionsData(kDefaultOptionsFile);
    s.NPUpDown->setValue(7);
    s.NDUpDown->setValue(8);
    s.Penetration->setValue(65);
    s.DlrOptions->SetItemIndex(1);
    s.SurrOptions->SetItemIndex(1);
    s.DAS->SetItemIndex(1);
    s.BankRoll->SetItemIndex(1);
    s.BRUnit->setText("\t250");
    s.BUDollar->setText("12345678"); // seven characters are kept
    s.ULGroup->SetItemIndex(2);
    s.ULDollars->setText(" 13");
    s.LLGroup->SetItemIndex(1);
    s.LLDollars->setText("10");
    s.BLLUpDown->setValue(9);
    s.BULUpDown->setValue(32);
    // special is the fixture's combinations window; its choice travels in the options file, as the
    // check on otherSpecial after loading shows.
    special->SLCount()->setCurrentIndex(1);
    ASSERT_TRUE(s.SaveData("round.sav"));
    const QByteArray bytes = ReadFile("round.sav");
    // The file has a fixed size; the short-file case below reports its length against this same
    // 663.
    ASSERT_EQ(bytes.size(), 663);
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[2], 65);
    // The bank roll text is stored raw with its leading tab and no trimming, and the test expects
    // a zero byte after it.
    EXPECT_EQ(bytes.mid(7, 5), QByteArray("\t250\0", 5));
    EXPECT_EQ(bytes.mid(16, 8), QByteArray("1234567\0", 8));
    EXPECT_EQ(bytes[42], 9);
    EXPECT_EQ(bytes[43], 32);

    // A second AppWindows with its own combinations, progression and tracking windows, so nothing
    // loaded can come from the fixture's widgets.
    AppWindows other;
    CombinationsWindow otherSpecial;
    ProgressionWindow otherProgression;
    TrackingWindow otherTracking;
    other.combinations = &otherSpecial;
    other.progression = &otherProgression;
    other.tracking = &otherTracking;
    OptionsWindow loaded(other);
    loaded.LoadOptionsData("round.sav");
    EXPECT_EQ(loaded.NPUpDown->value(), 7);
    EXPECT_EQ(loaded.NDUpDown->value(), 8);
    EXPECT_EQ(loaded.Penetration->value(), 65);
    EXPECT_EQ(loaded.PenText->text(), "65");
    // Byte 2 holds 65, not 0, and only a 0 there turns on continuous shuffle, as the hand-made
    // file below shows.
    EXPECT_FALSE(loaded.CShuffle->isChecked());
    for (RadioGroup* g : {loaded.DlrOptions, loaded.SurrOptions, loaded.DAS, loaded.BankRoll})
        EXPECT_EQ(g->ItemIndex(), 1) << qPrintable(g->objectName());
    // Bet unit 1 was never kept: choosing bank roll item 1 moves the bet unit back to item 0, the
    // rule tested in UnitsAndPercentAreNeverChosenTogether.
    EXPECT_EQ(loaded.BetUnit->ItemIndex(), 0);
    EXPECT_EQ(loaded.BRUnit->text(), "\t250");
    EXPECT_EQ(loaded.BUDollar->text(), "1234567");
    EXPECT_EQ(loaded.ULGroup->ItemIndex(), 2);
    EXPECT_EQ(loaded.ULDollars->text(), " 13");
    EXPECT_EQ(loaded.LLDollars->text(), "10");
    EXPECT_EQ(loaded.BLLUpDown->value(), 9);
    EXPECT_EQ(loaded.BULUpDown->value(), 32);
    EXPECT_EQ(otherSpecial.SLCount()->currentIndex(), 1);
    ASSERT_TRUE(loaded.SaveData("again.sav"));
    EXPECT_EQ(ReadFile("again.sav"), bytes);
}

// Starts from the default file and changes single bytes to values a save would not write, then
// checks how each one is read.
TEST_F(Options, HandMadeFilesFollowTheReadingRules) {
    OptionsWindow& s = *strategy;
    s.LoadOptionsData(kDefaultOptionsFile);
    QByteArray bytes = ReadFile(kDefaultOptionsFile);
    bytes[2] = 0; // continuous shuffle
    bytes[3] = 2; // not 1: item 0
    bytes[5] = 1;
    bytes[24] = 7;                      // above 2: item 2
    bytes[33] = static_cast<char>(255); // no item
    bytes[43] = 0;                      // a maximum of 0 reads as 200
    bytes[44] = 7;                      // special: item 1
    bytes[45] = 0;                      // the copy is skipped
    bytes.append(QByteArray(37, 'x'));  // a longer file: the first 663 bytes count
    WriteFile("odd.sav", bytes);
    s.Penetration->setValue(80);
    // Penetration was set to 80 just before, so the check below shows that a zero byte 2 leaves
    // the slider alone and only disables it.
    s.LoadOptionsData("odd.sav");
    EXPECT_TRUE(s.CShuffle->isChecked());
    EXPECT_FALSE(s.Penetration->isEnabled());
    EXPECT_EQ(s.Penetration->value(), 80); // the track bar stays where it was
    EXPECT_EQ(s.DlrOptions->ItemIndex(), 0);
    EXPECT_EQ(s.DAS->ItemIndex(), 1);
    EXPECT_EQ(s.ULGroup->ItemIndex(), 2);
    EXPECT_EQ(s.LLGroup->ItemIndex(), -1);
    EXPECT_EQ(s.BULUpDown->value(), 200);
    EXPECT_EQ(special->BJCount()->currentIndex(), 1);

    // A file of 100 bytes sets what it holds and leaves the rest, and says so when opened.
    s.BLLUpDown->setValue(33);
    QByteArray start = ReadFile(kDefaultOptionsFile).left(100);
    start[0] = 3;
    WriteFile("short.sav", start);
    const QStringList boxes =
        test::RunClosingMessageBoxes([&] { s.LoadOptionsData("short.sav", true); });
    EXPECT_EQ(s.NPUpDown->value(), 3);
    EXPECT_EQ(s.BLLUpDown->value(), 10); // byte 42 is inside the first 100
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("100 of 663")) << qPrintable(boxes[0]);

    // An empty file and a missing one change nothing; only the chosen missing one is reported.
    WriteFile("empty.sav", {});
    s.LoadOptionsData("empty.sav");
    EXPECT_EQ(s.NPUpDown->value(), 3);
    const QStringList missing =
        test::RunClosingMessageBoxes([&] { s.LoadOptionsData("gone.sav", true); });
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].contains("gone.sav"));
    EXPECT_FALSE(s.CShuffle->isChecked() && s.NPUpDown->value() != 3);
}

// Tab, line feed, carriage return and space must go through as plain byte values. Both limits are
// reset to other values between save and load, so a value that did not load would fail the check.
TEST_F(Options, ControlCharactersAndBlanksSurviveAsRawBytes) {
    OptionsWindow& s = *strategy;
    s.LoadOptionsData(kDefaultOptionsFile);
    for (int value : {9, 10, 13, 32}) {
        s.BLLUpDown->setValue(value);
        s.BULUpDown->setValue(value);
        s.NPUpDown->setValue(value == 9 ? 1 : 2);
        ASSERT_TRUE(s.SaveData("raw.sav"));
        s.BLLUpDown->setValue(0);
        s.BULUpDown->setValue(1);
        s.LoadOptionsData("raw.sav");
        EXPECT_EQ(s.BLLUpDown->value(), value);
        EXPECT_EQ(s.BULUpDown->value(), value);
    }
}

// A directory at the target path makes opening the file for writing fail; the save must return
// false, show one message naming the file, and leave the directory in place.
TEST_F(Options, FailedSaveKeepsTheOldFileAndTellsTheUser) {
    OptionsWindow& s = *strategy;
    s.LoadOptionsData(kDefaultOptionsFile);
    ASSERT_TRUE(QDir().mkpath("taken.sav")); // a folder where the file should go
    bool saved = true;
    const QStringList boxes =
        test::RunClosingMessageBoxes([&] { saved = s.SaveData("taken.sav"); });
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("taken.sav"));
    EXPECT_TRUE(QFileInfo("taken.sav").isDir());
}

TEST_F(Options, SaveAsSaysWhereTheFileWent) {
    strategy->show();
    // An absolute path, so the expected message can be built exactly; Answering types it into the
    // dialog and answers Yes if asked to replace the file.
    const QString file = QDir::current().absoluteFilePath("saved-here.sav");
    EXPECT_EQ(test::Answering(file, [&] { QTest::mouseClick(strategy->SaveAs, Qt::LeftButton); }),
              QStringList{"Saved the settings to " + file + "."});
    strategy->hide();
    EXPECT_EQ(ReadFile(file).size(), kSettingsSize);
    // Removed because the file is written to the current directory.
    QFile::remove(file);
}

TEST_F(Options, PenetrationEntry) {
    OptionsWindow& s = *strategy;
    s.show();
    s.Penetration->setValue(75);
    // 95 is refused and the box goes back to the slider's 75, while 70 below, confirmed with
    // Enter, moves the slider.
    s.PenText->setText("95");
    s.PenTextExit();
    EXPECT_EQ(s.PenText->text(), "75");

    s.PenText->setFocus();
    s.PenText->setText("70");
    QTest::keyClick(s.PenText, Qt::Key_Return);
    EXPECT_EQ(s.Penetration->value(), 70);
    EXPECT_EQ(s.PenText->text(), "70");

    s.PenText->setText("abc");
    const QStringList boxes = test::RunClosingMessageBoxes([&] { s.PenTextExit(); });
    EXPECT_EQ(boxes, QStringList{"'abc' is not a valid integer value"});
    EXPECT_EQ(s.Penetration->value(), 70);

    // Continuous shuffle disables the penetration text and its label; unchecking it enables the
    // controls again.
    s.CShuffle->setChecked(true);
    EXPECT_FALSE(s.PenText->isEnabled());
    EXPECT_FALSE(s.Label5->isEnabled());
    s.CShuffle->setChecked(false);
    EXPECT_TRUE(s.PenLabel->isEnabled());
    s.hide();
}

TEST_F(Options, UnitsAndPercentAreNeverChosenTogether) {
    OptionsWindow& s = *strategy;
    s.BetUnit->SetItemIndex(1);
    s.BankRoll->SetItemIndex(1);
    EXPECT_EQ(s.BetUnit->ItemIndex(), 0);
    s.BetUnit->SetItemIndex(1);
    EXPECT_EQ(s.BankRoll->ItemIndex(), 0);
}

// The unit's boxes take no minus sign: a unit below zero would bet negative amounts.
TEST_F(Options, TheUnitBoxesRefuseAMinusSign) {
    OptionsWindow& s = *strategy;
    s.show();
    for (QLineEdit* unit : {s.BUDollar, s.BUPercent}) {
        unit->clear();
        // keyClicks types one character at a time, so the box's input check drops the minus and
        // keeps the rest.
        QTest::keyClicks(unit, "-5.5");
        EXPECT_EQ(unit->text(), "5.5") << unit->objectName().toStdString();
    }
    s.hide();
}

TEST_F(Options, RunTestWithNewSettingsRestartsTheTest) {
    // Moving the last deal time back gets past the limit of one deal a second, so the deal by hand
    // goes through.
    test::Inside(form->table()).LastDealTime -= 10;
    form->DealByHand();
    ASSERT_EQ(form->table().Deals(), 1);
    InOptionsWindow(*form, *strategy, [&] {
        EXPECT_EQ(strategy->NDUpDown->value(), 6); // the default options were loaded
        strategy->NDUpDown->setValue(2);
        strategy->BitBtn1->click();
    });
    // Zero deals shows that Run Test With New Settings started a new test, not just changed the
    // options.
    EXPECT_EQ(form->table().Deals(), 0);
    EXPECT_EQ(form->table().Options().NumDecks(), 2);
    // With 2 decks the expected cut card is 2 * 75 * 52 / 100 = 78 cards.
    EXPECT_EQ(test::Inside(form->table()).CutCard, 2 * 75 * 52 / 100);
    // Byte 1 of the default options file holds the deck count, so the new setting was written
    // there.
    EXPECT_EQ(DefaultFileBytes()[1], 2);

    // The change outlives the program: a table created anew (a restart) starts with it.
    AppWindows restarted;
    TableWindow again(restarted, 2);
    EXPECT_EQ(again.table().Options().NumDecks(), 2);
    // Two decks of 52 give 104 cards in the new table's shoe.
    EXPECT_EQ(test::Inside(again.table()).shoe.Size(), 104);
}

TEST_F(Options, ExitWithoutChangingKeepsTheRunningTest) {
    test::Inside(form->table()).LastDealTime -= 10;
    form->DealByHand();
    const QByteArray before = DefaultFileBytes();
    InOptionsWindow(*form, *strategy, [&] {
        strategy->NDUpDown->setValue(4);
        // BitBtn2 leaves without applying: the test keeps its deal and six decks, and the default
        // file is unchanged.
        strategy->BitBtn2->click();
    });
    EXPECT_EQ(form->table().Deals(), 1);
    EXPECT_EQ(form->table().Options().NumDecks(), 6);
    EXPECT_EQ(DefaultFileBytes(), before);
    EXPECT_EQ(strategy->NDUpDown->value(), 4); // shown again at the next showing

    // Closing the table saves the options window's settings, since it has been shown.
    form->Close();
    EXPECT_EQ(DefaultFileBytes()[1], 4);
}

TEST_F(Options, ClosingTheTableWithoutShowingTheOptionsSavesNothing) {
    const QByteArray before = DefaultFileBytes();
    // The options window was never shown here, so closing the table must leave the default file
    // byte-identical.
    form->Close();
    EXPECT_EQ(DefaultFileBytes(), before);
}

} // namespace
} // namespace qv::ui
