// SPDX-License-Identifier: GPL-3.0-or-later
// "Open a System" on the table window's menu: a shipped system reaches the table through the
// options window, as a file opened there does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "AppFixture.h"
#include "WindowDriver.h"
#include "betting/Systems.h"
#include "ui/SystemsWindow.h"

namespace qv::ui {
namespace {

using SystemsMenu = test::AppFixture;

// Answers each modal window as it comes up, until the action returns.
void Answering(const std::function<void(QWidget*)>& answer, const std::function<void()>& action) {
    // A timer fires every 10 ms inside the modal event loops that action runs, so each modal
    // window that comes up can be answered from within those loops.
    QTimer timer;
    timer.setInterval(10);
    QWidget* answered = nullptr;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // answered keeps one window from being answered twice while it is still closing; windows
        // that are not shown yet are left for a later tick.
        if (modal == nullptr || modal == answered || !modal->isVisible()) return;
        answered = modal;
        answer(modal);
    });
    timer.start();
    action();
}

QAction* MenuItem(QWidget* window, const char* name) {
    return test::Find<QAction>(window, name);
}

// Rows are matched on their accessible text, not on the text they display, and clicked at their
// center in the viewport; if no row matches, the test fails without a click.
void ClickRow(QListWidget* list, const QString& name) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (item->data(Qt::AccessibleTextRole).toString() != name) continue;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        return;
    }
    ADD_FAILURE() << "no row " << name.toStdString();
}

TEST_F(SystemsMenu, ListsEverySystemAndHandsTheChosenOneToTheTable) {
    // The assertion pins the system at index 2, so a change in the order of ShippedSystems is
    // caught here, not as a wrong byte later.
    const BettingSystem& paroli = ShippedSystems()[2];
    ASSERT_EQ(paroli.name, "Paroli (three wins)");
    int rows = 0;
    QString unitShown;
    Answering(
        [&](QWidget* modal) {
            // The chooser comes up first: its rows are counted before the click. The options
            // window comes up next, and its unit field is read before it is left.
            if (auto* chooser = qobject_cast<SystemsWindow*>(modal)) {
                rows = chooser->List()->count();
                ClickRow(chooser->List(), "Paroli (three wins)");
                QTest::mouseClick(test::Find<QPushButton>(chooser, "Open"), Qt::LeftButton);
            } else if (modal == strategy.get()) {
                unitShown = strategy->BUDollar->text();
                QTest::mouseClick(strategy->BitBtn1, Qt::LeftButton); // Run Test With New Settings
            }
        },
        [&] { MenuItem(form.get(), "OpenSystem")->trigger(); });

    // The list must hold one row for each shipped system.
    EXPECT_EQ(rows, static_cast<int>(ShippedSystems().size()));
    EXPECT_EQ(unitShown, "10");
    const SettingsImage expected = SystemSettings(paroli);
    // The table and the default options file must both hold SystemSettings(paroli) byte for byte,
    // so the options window has passed the system on through the file.
    EXPECT_EQ(form->table().Options().bytes, expected.bytes);
    const QByteArray file = DefaultFileBytes();
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.end()),
              std::vector<std::uint8_t>(expected.bytes.begin(), expected.bytes.end()));
}

TEST_F(SystemsMenu, CancelChangesNothing) {
    const QByteArray before = DefaultFileBytes();
    const SettingsImage settings = form->table().Options();
    bool optionsShown = false;
    Answering(
        [&](QWidget* modal) {
            if (modal == strategy.get()) {
                optionsShown = true;
                strategy->BitBtn2->click();
            } else {
                // Escape dismisses the chooser, so the options window should never come up;
                // BitBtn2 is only there to leave it if it does.
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        },
        [&] { MenuItem(form.get(), "OpenSystem")->trigger(); });
    EXPECT_FALSE(optionsShown);
    EXPECT_EQ(DefaultFileBytes(), before);
    EXPECT_EQ(form->table().Options().bytes, settings.bytes);
}

// A system opened only to look at it and left with "Exit Without Changing Settings" reaches
// neither the default options file (which the Charts command saves the options window to), nor
// the table, nor the options window's next showing.
TEST_F(SystemsMenu, LookingAtASystemChangesNothing) {
    const QByteArray before = DefaultFileBytes();
    const SettingsImage settings = form->table().Options();
    QString unitShown;
    Answering(
        [&](QWidget* modal) {
            if (auto* chooser = qobject_cast<SystemsWindow*>(modal)) {
                ClickRow(chooser->List(), "Martingale");
                QTest::mouseClick(test::Find<QPushButton>(chooser, "Open"), Qt::LeftButton);
            } else if (modal == strategy.get()) {
                QTest::mouseClick(strategy->BitBtn2, Qt::LeftButton);
            }
        },
        [&] { MenuItem(form.get(), "OpenSystem")->trigger(); });
    // Charts saves the options window to the default file, so the file staying unchanged shows
    // that the window no longer holds the looked-at system.
    Trigger("&Charts");
    EXPECT_EQ(DefaultFileBytes(), before);
    EXPECT_EQ(form->table().Options().bytes, settings.bytes);
    // The progression window's enable flag has to match the same byte in the table's settings,
    // found at kProgressionOffset.
    EXPECT_EQ(progression->Record()[prog::ProgEnable],
              settings[kProgressionOffset + prog::ProgEnable]);
    const SettingsImage shown = strategy->SettingsFromControls();
    // The settings that the options window's controls now hold must equal the first kSettingsSize
    // bytes of the default file as they were before.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(shown.bytes.data()), kSettingsSize), before);
}

} // namespace
} // namespace qv::ui
