// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/DataFolder.h"

namespace qv::ui {
namespace {

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder is two levels below a fresh temporary folder, so FillDataFolder must create the
// missing parents. An empty string means success.
TEST(DataFolder, FilledFromShippedFilesWithoutOverwritingChanges) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/nested/quorvane";
    ASSERT_EQ(FillDataFolder(folder), QString());
    const QString background = folder + "/bg1.jpg";
    ASSERT_TRUE(QFile::exists(background));
    EXPECT_EQ(Read(background), Read(ShippedDataPath() + "/bg1.jpg"));
    EXPECT_TRUE(QFile::exists(folder + "/chartdata/o2l15xp6w472.sav"));

    QFile changed(background);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly)); // shipped copies are writable
    changed.write("mine");
    changed.close();
    ASSERT_TRUE(QFile::remove(folder + "/alarm.wav"));

    // The second fill copies only what is missing. It restores alarm.wav and keeps the changed
    // background.
    ASSERT_EQ(FillDataFolder(folder), QString());
    EXPECT_EQ(Read(background), QByteArray("mine"));
    EXPECT_TRUE(QFile::exists(folder + "/alarm.wav"));
}

TEST(DataFolder, UnwritableOrUnnamedFolderIsReported) {
    EXPECT_FALSE(FillDataFolder("/proc/quorvane-cannot-be-here").isEmpty());
    // An empty name must fail, not fall back to filling the current folder.
    EXPECT_FALSE(FillDataFolder("").isEmpty()); // never the working folder
}

} // namespace
} // namespace qv::ui
