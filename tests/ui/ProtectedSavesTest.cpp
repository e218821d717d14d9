// SPDX-License-Identifier: GPL-3.0-or-later
// Saves of options files the user protected or linked, and the temporary files of saves cut
// off by the end of an earlier run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "AppFixture.h"
#include "ModalHelpers.h"
#include "options/SettingsImage.h"
#include "ui/DataFolder.h"

namespace qv::ui {
namespace {

namespace fs = std::filesystem;
using ProtectedSaves = test::AppFixture;

const QString kRefused = QStringLiteral("Cannot write \"%1\": Permission denied\nThe settings "
                                        "were not saved; the previous file is unchanged.");

// Opens the options window from the table, sets the number of players and leaves it with
// "run test with new settings", which saves the default options file. Returns the texts of
// the message boxes that came up.
QStringList LeaveOptionsWithPlayers(TableWindow& form, OptionsWindow& strategy, int players) {
    QStringList boxes;
    QTimer::singleShot(0, &strategy, [&] {
        strategy.NPUpDown->setValue(players);
        boxes = test::Answering({}, [&] { strategy.BitBtn1->click(); });
    });
    form.Strategy1Click();
    return boxes;
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr auto kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr auto kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// Holds for the superuser too, whom the system lets write a file of mode 0444.
TEST_F(ProtectedSaves, ReadOnlyOptionsFileStaysAsItWasAndTheUserIsTold) {
    const QByteArray before = DefaultFileBytes();
    ASSERT_TRUE(QFile::setPermissions(kDefaultOptionsFile, kReadOnly));
    const QStringList boxes = LeaveOptionsWithPlayers(*form, *strategy, 5);
    EXPECT_EQ(boxes, QStringList{kRefused.arg(kDefaultOptionsFile)});
    EXPECT_EQ(DefaultFileBytes(), before);
    EXPECT_FALSE(QFile::permissions(kDefaultOptionsFile) & kAnyWrite);
    EXPECT_EQ(form->table().Options().NumPlayers(), before[0]);

    // Save As onto a read-only file, after the dialog's "Do you want to replace it?".
    const QString mine = QDir::current().absoluteFilePath("mine.sav");
    ASSERT_TRUE(QFile::copy(kDefaultOptionsFile, mine));
    ASSERT_TRUE(QFile::setPermissions(mine, kReadOnly));
    strategy->show();
    EXPECT_EQ(test::Answering(mine, [&] { strategy->SaveAs->click(); }),
              QStringList{kRefused.arg(mine)});
    strategy->hide();
    EXPECT_EQ(Read(mine), before);

    // The same words as for a folder the user may not write in, where the system refuses.
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(kDefaultOptionsFile, kReadOnly | QFile::WriteOwner));
        ASSERT_TRUE(QFile::setPermissions("chartdata", kReadOnly | QFile::ExeOwner));
        EXPECT_EQ(LeaveOptionsWithPlayers(*form, *strategy, 5),
                  QStringList{kRefused.arg(kDefaultOptionsFile)});
        QFile::setPermissions("chartdata", kReadOnly | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile::setPermissions(kDefaultOptionsFile, kReadOnly | QFile::WriteOwner);
    QFile::remove(mine);
}

TEST_F(ProtectedSaves, SavingThroughASymbolicLinkWritesItsTarget) {
    QTemporaryDir elsewhere;
    const fs::path target = fs::path(elsewhere.path().toStdString()) / "settings.sav";
    fs::copy_file(kDefaultOptionsFile, target);
    fs::remove(kDefaultOptionsFile);
    // A relative link, as "ln -s" makes one.
    fs::create_symlink(fs::relative(target, fs::absolute("chartdata")), kDefaultOptionsFile);

    EXPECT_EQ(LeaveOptionsWithPlayers(*form, *strategy, 6), QStringList{});
    EXPECT_TRUE(fs::is_symlink(kDefaultOptionsFile));
    EXPECT_EQ(Read(QString::fromStdString(target.string()))[0], 6);
    EXPECT_EQ(form->table().Options().NumPlayers(), 6);
    for (const fs::path& folder : {fs::path("chartdata"), target.parent_path()})
        for (const auto& entry : fs::directory_iterator(folder)) // no temporary file left
            EXPECT_EQ(entry.path().filename().string().find(".saving-"), std::string::npos);

    fs::remove(kDefaultOptionsFile);
    fs::copy_file(target, kDefaultOptionsFile);
}

// A file in a folder that cannot be entered is unreadable, with the system's reason, not
// missing: a loop of links stops the superuser as well.
TEST_F(ProtectedSaves, OpeningAFileBehindAFolderThatCannotBeEnteredSaysWhy) {
    fs::create_directory_symlink("loop", "loop");
    const QString file = QDir::current().absoluteFilePath("loop/mine.sav");
    strategy->LoadOptionsData(kDefaultOptionsFile);
    strategy->show();
    const QStringList boxes = test::Answering(file, [&] { strategy->Open2->click(); });
    strategy->hide();
    EXPECT_EQ(boxes, QStringList{"Cannot open the options file \"" + file +
                                 "\": Too many levels of symbolic links. No setting was changed."});
    fs::remove("loop");
}

// Open on a pipe: the window would wait for a writer for ever; it says what the name is and
// changes nothing.
TEST_F(ProtectedSaves, OpeningAPipeIsRefusedAtOnce) {
    const QString pipe = QDir::current().absoluteFilePath("waiting.sav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    strategy->LoadOptionsData(kDefaultOptionsFile);
    const int players = strategy->NPUpDown->value();
    strategy->show();
    const QStringList boxes = test::Answering(pipe, [&] { strategy->Open2->click(); });
    strategy->hide();
    EXPECT_EQ(boxes, QStringList{"Cannot open the options file \"" + pipe +
                                 "\": it is a pipe, not a regular file. No setting was changed."});
    EXPECT_EQ(strategy->NPUpDown->value(), players);
    QFile::remove(pipe);
}

TEST_F(ProtectedSaves, AFileWithAUnitBelowZeroIsRefusedOnOpening) {
    SettingsImage negative = DefaultSettings();
    negative.SetText(game::BetUnitText, "-5");
    const QString file = QDir::current().absoluteFilePath("negative.sav");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(negative.bytes.data()), kSettingsSize);
    out.close();
    strategy->LoadOptionsData(kDefaultOptionsFile);
    const QString unit = strategy->BUDollar->text();
    strategy->show();
    const QStringList boxes = test::Answering(file, [&] { strategy->Open2->click(); });
    strategy->hide();
    EXPECT_EQ(boxes, QStringList{"The options file \"" + file +
                                 "\" cannot be dealt: the Betting Unit \"-5\" is below zero (-5 "
                                 "dollars). No setting was changed."});
    EXPECT_EQ(strategy->BUDollar->text(), unit);
}

// What a save killed midway leaves: its temporary file beside the file it was to replace.
TEST(StaleSaves, StartRemovesTheTemporaryFilesOfCutOffSavesOnly) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    fs::create_directories(folder / "chartdata");
    struct Case {
        const char* name;
        bool old;
        bool removed;
    };
    const Case cases[] = {
        {"chartdata/o2l15xp6w472.sav.saving-Ab3dE9", true, true},
        {"chartdata/o2l15xp6w472.sav.k3Jd9Q", true, true}, // as earlier versions named them
        {"mine.sav.saving-q7Rt2z", true, true},
        {"chartdata/o2l15xp6w472.sav.saving-Zz9Zz9", false, false}, // maybe a save going on
        {"chartdata/o2l15xp6w472.sav.backup", true, false},         // the user's own
        {"chartdata/notes.txt.saving-abc", true, false},
    };
    for (const Case& c : cases) {
        QFile file(QString::fromStdString((folder / c.name).string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("partial");
        file.close();
        if (c.old)
            fs::last_write_time(folder / c.name,
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    const QString working = QDir::currentPath();
    EXPECT_EQ(EnterDataFolder(dir.path()), QString());
    QDir::setCurrent(working);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
}

} // namespace
} // namespace qv::ui
