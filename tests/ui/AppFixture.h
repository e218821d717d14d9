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
#include "ui/LimitAlarm.h"
#include "ui/OptionsWindow.h"
#include "ui/ProgressionWindow.h"
#include "ui/TableWindow.h"
#include "ui/TrackingWindow.h"

namespace qv::test {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(kDefaultOptionsFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        savedDefaults_ = file.readAll();
        strategy = std::make_unique<ui::OptionsWindow>(windows);
        special = std::make_unique<ui::CombinationsWindow>();
        progression = std::make_unique<ui::ProgressionWindow>();
        hitLimit = std::make_unique<ui::LimitAlarm>();
        tracking = std::make_unique<ui::TrackingWindow>();
        windows.options = strategy.get();
        windows.combinations = special.get();
        windows.progression = progression.get();
        windows.limitAlarm = hitLimit.get();
        windows.tracking = tracking.get();
        form = std::make_unique<ui::TableWindow>(windows, 1);
        windows.table = form.get();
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
    std::unique_ptr<ui::OptionsWindow> strategy;
    std::unique_ptr<ui::CombinationsWindow> special;
    std::unique_ptr<ui::ProgressionWindow> progression;
    std::unique_ptr<ui::LimitAlarm> hitLimit;
    std::unique_ptr<ui::TrackingWindow> tracking;
    std::unique_ptr<ui::TableWindow> form;

private:
    QByteArray savedDefaults_;
};

} // namespace qv::test
