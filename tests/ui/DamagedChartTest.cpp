// SPDX-License-Identifier: GPL-3.0-or-later
// A strategy chart in the data folder that is cut short or holds letters its rows may not
// hold: the table window says so and plays by the chart shipped for those rules, leaving the
// user's file as it is.

#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "ModalHelpers.h"
#include "ui/AppWindows.h"
#include "ui/TableWindow.h"

namespace qv::ui {
namespace {

QByteArray ReadAll(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(DamagedChart, TheTableSaysSoAndPlaysByTheShippedChart) {
    // The default options file's rules are 6sdn.
    const QString file = "chartdata/6sdn.dat";
    const QByteArray shipped = ReadAll(QUORVANE_SHIPPED_DATA "/chartdata/6sdn.dat");
    ASSERT_EQ(shipped.size(), 280);
    struct Case {
        QByteArray bytes;
        QString says;
    };
    const Case cases[] = {
        {shipped.left(20), "holds 20 bytes, a chart 280"},
        {QByteArray(280, 'x'),
         "holds 'x' at byte 0, row 0 (pair A-A) column 0 (dealer 2), where that row holds only "
         "Y, N or r"},
    };
    for (const Case& c : cases) {
        WriteAll(file, c.bytes);
        AppWindows windows;
        std::unique_ptr<TableWindow> form;
        const QStringList boxes =
            test::RunClosingMessageBoxes([&] { form = std::make_unique<TableWindow>(windows, 1); });
        EXPECT_EQ(boxes, QStringList{"The strategy chart \"chartdata/6sdn.dat\" " + c.says +
                                     ".\nThe table plays by the chart Quorvane ships for these "
                                     "rules; your file is left as it is."});
        EXPECT_EQ(QByteArray::fromStdString(form->table().ChartInUse().Letters()), shipped);
        EXPECT_EQ(ReadAll(file), c.bytes);
        // A new test from the same settings plays by the shipped chart without saying it again.
        EXPECT_EQ(test::RunClosingMessageBoxes([&] { form->Reset(); }), QStringList{});
        EXPECT_EQ(QByteArray::fromStdString(form->table().ChartInUse().Letters()), shipped);
    }
    WriteAll(file, shipped);
}

} // namespace
} // namespace qv::ui
