// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows created as at start-up, for tests of how they work together. The
// default options file is put back as it was after each test.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "options/OptionsFile.h"
#include "ui/AppWindows.h"
#include "ui/CombinationsWindow.h"
#include "ui/HitLimitWindow.h"
#include "ui/ProgressionWindow.h"
#include "ui/StrategyWindow.h"
#include "ui/TForm1.h"
#include "ui/TrackingWindow.h"

namespace qv::test {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(kDefaultOptionsFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        savedDefaults_ = file.readAll();
        strategy = std::make_unique<ui::TStrategy>(windows);
        special = std::make_unique<ui::TSpecial>();
        progression = std::make_unique<ui::TProgression>();
        hitLimit = std::make_unique<ui::THitLimit>();
        tracking = std::make_unique<ui::TTracking>();
        windows.Strategy = strategy.get();
        windows.Special = special.get();
        windows.Progression = progression.get();
        windows.HitLimit = hitLimit.get();
        windows.Tracking = tracking.get();
        form = std::make_unique<ui::TForm1>(windows, 1);
        windows.Form1 = form.get();
    }
    void TearDown() override {
        QFile file(kDefaultOptionsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(savedDefaults_);
    }

    // The table window on the screen and active, as after the splash, its keys reaching it.
    void ShowActiveTable() {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // A command of the table window's menus, as a click on it runs it.
    void Trigger(const QString& item) {
        for (QAction* action : form->findChildren<QAction*>())
            if (action->text() == item) return action->trigger();
        ADD_FAILURE() << "no menu item " << item.toStdString();
    }

    QByteArray DefaultFileBytes() const {
        QFile file(kDefaultOptionsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ui::AppWindows windows;
    std::unique_ptr<ui::TStrategy> strategy;
    std::unique_ptr<ui::TSpecial> special;
    std::unique_ptr<ui::TProgression> progression;
    std::unique_ptr<ui::THitLimit> hitLimit;
    std::unique_ptr<ui::TTracking> tracking;
    std::unique_ptr<ui::TForm1> form;

private:
    QByteArray savedDefaults_;
};

} // namespace qv::test
