// SPDX-License-Identifier: GPL-3.0-or-later
// Escape presses a window's cancel button: the close buttons of the chart viewer, the graph and
// the help, and the limit window's Okay. Every other window ignores the key, so that Escape
// neither ends the program nor hands settings over.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "AppFixture.h"
#include "ui/AboutBox.h"
#include "ui/ChartsWindow.h"
#include "ui/GraphWindow.h"
#include "ui/HelpWindow.h"

namespace qv::ui {
namespace {

using EscapeKey = test::AppFixture;

// The key goes to the focused widget when there is one, so a focused button sees it as a user's
// press would. Otherwise it goes to the window itself.
void PressEscape(QWidget* window) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST_F(EscapeKey, WindowsWithoutACancelButtonIgnoreIt) {
    form->show();
    // One deal is played, so the checks at the end can show that Escape neither started a new test
    // nor saved settings.
    form->DealByHand();
    const QByteArray defaults = DefaultFileBytes();
    AboutBox about;
    const std::pair<const char*, QWidget*> windows[] = {
        {"table", form.get()},
        {"progression", progression.get()},
        {"tracking", tracking.get()},
        {"combinations", special.get()},
        {"about", &about},
    };
    for (const auto& [name, window] : windows) {
        window->show();
        PressEscape(window);
        EXPECT_TRUE(window->isVisible()) << name;
    }
    // The deal count is still 1, so no window reset or dealt on Escape.
    EXPECT_EQ(form->table().Deals(), 1);
    EXPECT_EQ(DefaultFileBytes(), defaults);
}

TEST_F(EscapeKey, ClosesTheGraphAndTheHelp) {
    form->show();
    // The graph is modeless, so Escape can be sent right after it opens.
    form->Graph1Click();
    PressEscape(form->Graph());
    EXPECT_FALSE(form->Graph()->isVisible());

    bool helpOpenAfterEscape = true;
    // ShowHelp blocks in a modal loop, and the zero-delay timer runs inside it. If Escape left the
    // help open, the callback closes it so the test cannot hang.
    QTimer::singleShot(0, [&] {
        QWidget* help = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<HelpWindow*>(help), nullptr);
        PressEscape(help);
        helpOpenAfterEscape = help->isVisible();
        if (helpOpenAfterEscape) help->close();
    });
    ShowHelp(form.get());
    EXPECT_FALSE(helpOpenAfterEscape);
}

TEST_F(EscapeKey, OptionsWindowStaysOpenAndTheTestGoesOn) {
    form->DealByHand();
    const QByteArray defaults = DefaultFileBytes();
    bool openAfterEscape = false;
    // Strategy1Click blocks while the options window is open. Its exit button closes it without
    // saving, so the deal and the default file stay as they were.
    QTimer::singleShot(0, strategy.get(), [&] {
        PressEscape(strategy.get());
        openAfterEscape = strategy->isVisible();
        strategy->BitBtn2->click(); // Exit Without Changing Settings
    });
    form->Strategy1Click();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(form->table().Deals(), 1);
    EXPECT_EQ(DefaultFileBytes(), defaults);
}

// Alarm blocks while the limit window shows. After 50 ms the timer checks that the sound plays,
// then presses Escape, which must hide the window and stop the sound.
TEST_F(EscapeKey, PressesTheOkayOfTheLimitWindow) {
    bool playing = false;
    QTimer::singleShot(50, [&] {
        playing = hitLimit->Sound().Playing();
        PressEscape(hitLimit.get());
    });
    hitLimit->Alarm();
    EXPECT_TRUE(playing);
    EXPECT_FALSE(hitLimit->isVisible());
    EXPECT_FALSE(hitLimit->Sound().Playing());
}

} // namespace
} // namespace qv::ui
