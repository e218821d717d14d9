// SPDX-License-Identifier: GPL-3.0-or-later
// The table window from the keyboard: the focus waits on DEAL (never on RESET, where Enter or
// Space would wipe the test), DEAL and AUTO have keys that their tooltips name, and no two
// controls on show answer the same access key.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "../engine/TableAccess.h"
#include "AppFixture.h"

namespace qv::ui {
namespace {

class TableKeys : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ShowActiveTable();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        test::Inside(form->table()).LastDealTime -= 10; // a deal a second at most
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    QPushButton* Reset() { return form->findChild<QPushButton*>("BitBtn1"); }
};

TEST_F(TableKeys, TheFocusWaitsOnDealAndNeverStaysOnReset) {
    EXPECT_EQ(QApplication::focusWidget(), form->DealNow());
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_EQ(form->table().Deals(), 2);

    // RESET reached with Tab and pressed with Space hands the focus back to DEAL, so that the
    // next Enter deals instead of wiping the test again.
    while (QApplication::focusWidget() != Reset())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Key(Qt::Key_Space);
    EXPECT_EQ(form->table().Deals(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form->DealNow());
    Key(Qt::Key_Return);
    EXPECT_EQ(form->table().Deals(), 1);

    // Even with the focus left on RESET, Enter deals.
    Reset()->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(form->table().Deals(), 2);
}

TEST_F(TableKeys, DealAndAutoHaveKeysThatTheirTooltipsName) {
    EXPECT_TRUE(form->DealNow()->toolTip().contains("Alt+D"));
    EXPECT_TRUE(form->AutoBtn()->toolTip().contains("Alt+A"));
    Key(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(form->table().Deals(), 1);
    // Alt+A starts a run, and stops it again while it deals.
    QTimer::singleShot(200, [this] { Key(Qt::Key_A, Qt::AltModifier); });
    Key(Qt::Key_A, Qt::AltModifier);
    EXPECT_GT(form->table().Deals(), 100);
    EXPECT_TRUE(form->table().GraphicsOn());
}

QChar AccessKey(const QString& text) {
    const QRegularExpressionMatch m = QRegularExpression("&([^&])").match(text);
    return m.hasMatch() ? m.captured(1).at(0).toLower() : QChar();
}

// With the statistics panel up, its button and every menu answer keys of their own: Alt+O
// opens the Options menu, and the panel's button closes it with its own key.
TEST_F(TableKeys, EveryAccessKeyOnShowIsTakenOnce) {
    Trigger("&Stats");
    ASSERT_TRUE(form->IsVisible(Ctl::StatsPanel));
    QMap<QChar, QStringList> owners;
    for (QAction* item : form->findChild<QMenuBar*>()->actions())
        if (!AccessKey(item->text()).isNull()) owners[AccessKey(item->text())] << item->text();
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (button->isVisible() && !AccessKey(button->text()).isNull())
            owners[AccessKey(button->text())] << button->text();
    for (auto it = owners.begin(); it != owners.end(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.value().join(", ").toStdString();

    auto* okay = form->findChild<QPushButton*>("Okay1");
    QTest::keyClick(form.get(), AccessKey(okay->text()).toLatin1(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->IsVisible(Ctl::StatsPanel); }, 2000));
}

} // namespace
} // namespace qv::ui
