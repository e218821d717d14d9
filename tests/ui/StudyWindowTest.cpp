// SPDX-License-Identifier: GPL-3.0-or-later
// The Study window on the table's settings, driven by clicks and keys: a study gives the report
// of quorvane-sim run with its seed, shows its bust rate and charts, and Stop ends it.

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <set>
#include <sstream>

#include "AppFixture.h"
#include "ModalHelpers.h"
#include "WindowDriver.h"
#include "sim/RunSetup.h"
#include "tests/sim/SimFixture.h"
#include "ui/StudyCharts.h"
#include "ui/StudyResults.h"
#include "ui/StudyWindow.h"
#include "ui/Toolkit.h"
#include <nlohmann/json.hpp>

namespace qv::test {
namespace {

// Fixture for the Study window, built on AppFixture's table form; its helpers reach the window and
// its fields through clicks and keys, as a user does.
class StudyWindow : public AppFixture {
protected:
    // The options window hands settings to the table through the default options file.
    void HandOver(const SettingsImage& settings) {
        // Truncate drops any bytes of an older, longer file past the new image.
        QFile file(kDefaultOptionsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(settings.bytes.data()),
                   static_cast<qint64>(settings.bytes.size()));
        file.close();
        // The file is closed first so that all its bytes are written before the table takes the
        // settings back through ReturnData.
        form->table().ReturnData();
    }

    // Opens the window from the table's menu bar, with a click on its title.
    ui::TStudy* OpenFromMenu() {
        // The form is shown so that the menu bar has a layout; actionGeometry then gives a point
        // that can be clicked.
        form->show();
        auto* bar = form->findChild<QMenuBar*>();
        // The title is matched with its ampersand and ellipsis. If no title matches, nothing is
        // clicked, Study() stays null, and the check below fails.
        for (QAction* action : bar->actions())
            if (action->text() == "St&udy\u2026")
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        ui::TStudy* study = form->Study();
        EXPECT_NE(study, nullptr);
        return study;
    }

    // A QSpinBox takes its typing through its inner QLineEdit, so keys go there. selectAll makes
    // the typed text replace the old value, and Tab moves the focus away so the field takes the
    // value.
    static void Type(QWidget* window, const char* name, const QString& text) {
        QWidget* field = Find<QWidget>(window, name);
        if (auto* spin = qobject_cast<QSpinBox*>(field)) field = spin->findChild<QLineEdit*>();
        auto* edit = qobject_cast<QLineEdit*>(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Waits in steps of 20 ms so that the event loop keeps running; there is no time limit, so a
    // study that never ends hangs the test.
    static void WaitForEnd(ui::TStudy* study) {
        while (study->Running())
            QTest::qWait(20);
    }
};

TEST_F(StudyWindow, GivesTheReportOfARunWithItsSeedAndDrawsItsFigures) {
    HandOver(sim::test::Martingale());
    ui::TStudy* study = OpenFromMenu();
    ASSERT_TRUE(study && study->isVisible());
    EXPECT_FALSE(study->isModal());
    Type(study, "Sessions", "40");
    Type(study, "Deals", "2000");
    Type(study, "Seed", "77");
    // Both boxes start checked, so the first pass runs with the floor and with the flat
    // comparison.
    ASSERT_TRUE(Find<QCheckBox>(study, "CompareFlat")->isChecked());
    ASSERT_TRUE(Find<QCheckBox>(study, "Floor")->isChecked());
    std::string report;
    // The same absolute path of the options file that the table reads is passed to quorvane-sim,
    // so both sides run on the settings handed over.
    const std::string optionsFile =
        QDir::current().absoluteFilePath(kDefaultOptionsFile).toStdString();
    // With the floor, then without it: the Study's report is run's, its comparison compare's.
    for (const bool floor : {true, false}) {
        SCOPED_TRACE(floor ? "floor" : "no floor");
        if (!floor) { // on its box: the check box is wider than its words
            auto* box = Find<QCheckBox>(study, "Floor");
            // x 6 lands on the box itself, not on its label.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            ASSERT_FALSE(box->isChecked());
        }
        QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
        WaitForEnd(study);

        QTemporaryDir dir;
        // The save dialog is given "study" with no extension, and the report is then read from
        // study.json.
        QString filter;
        EXPECT_TRUE(
            ClickAndSaveAs(Find<QPushButton>(study, "SaveReport"), dir.filePath("study"), &filter)
                .isEmpty());
        QFile saved(dir.filePath("study.json"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        report = saved.readAll().toStdString();
        // These arguments match the window's fields: data from the current folder, seed 77, 2000
        // deals and 40 sessions.
        std::vector<std::string> args = {"--data",     QDir::currentPath().toStdString(),
                                         "--seed",     "77",
                                         "--deals",    "2000",
                                         "--sessions", "40",
                                         "--json"};
        if (!floor) args.push_back("--no-floor");
        std::vector<std::string> runArgs = {"run", optionsFile};
        runArgs.insert(runArgs.end(), args.begin(), args.end());
        const sim::test::Outcome o = sim::test::Sim(runArgs);
        ASSERT_EQ(o.status, 0) << o.err;
        const std::string& run = o.out;
        ASSERT_GT(run.size(), 3u);
        // The report must begin with every member of run's JSON, up to but not including its
        // closing brace, and then go on with a comparison member. The 19 characters are the comma,
        // the newline, two spaces, "comparison", the colon, a space and the opening brace.
        const std::string members = run.substr(0, run.size() - 3);    // less "\n}\n"
        EXPECT_TRUE(report.compare(0, members.size(), members) == 0); // too long to print
        EXPECT_EQ(report.substr(members.size(), 19), ",\n  \"comparison\": {");

        // compare --flat with the same arguments gives the comparison that the report has to
        // contain.
        std::vector<std::string> compareArgs = {"compare", optionsFile, "--flat"};
        compareArgs.insert(compareArgs.end(), args.begin(), args.end());
        const sim::test::Outcome c = sim::test::Sim(compareArgs);
        ASSERT_EQ(c.status, 0) << c.err;
        // Only the names of the two sides may differ between the report and compare's output, so
        // they are removed before the sides are compared.
        const auto ours = nlohmann::json::parse(report).at("comparison");
        const auto theirs = nlohmann::json::parse(c.out);
        EXPECT_EQ(ours.at("floor"), floor);
        EXPECT_EQ(ours.at("differences"), theirs.at("differences"));
        for (std::size_t side = 0; side < 2; ++side) {
            auto a = ours.at("sides").at(side), b = theirs.at("sides").at(side);
            a.erase("name");
            b.erase("name");
            EXPECT_EQ(a, b) << side;
        }
        // The command shown carries --no-floor only on the pass where the floor was unchecked.
        EXPECT_EQ(Find<QLabel>(study, "Command")->text().contains("--no-floor"), !floor);
    }
    // The folder has spaces in its name: the command quotes it.
    EXPECT_NE(
        Find<QLabel>(study, "Command")
            ->text()
            .indexOf("quorvane-sim run '" + QString::fromStdString(optionsFile) + "' --data '"),
        -1);

    // The bust rate shown is the run's risk of ruin.
    const auto json = nlohmann::json::parse(report);
    // The share is a fraction, and the cell shows it as a percent with two decimals and then a
    // plus-or-minus sign; a share of 0.125 should show as "12.50% ± ".
    const double ruin = json.at("totals").at("risk_of_ruin").at("share").get<double>();
    const QString shown = study->Results()->Cell("risk_of_ruin", ui::StudyResults::kSystem)->text();
    EXPECT_TRUE(shown.startsWith(QString::number(100 * ruin, 'f', 2) + "% \u00b1 "))
        << shown.toStdString();
    // With CompareFlat checked, the Difference column is filled in as well.
    EXPECT_FALSE(
        study->Results()->Cell("risk_of_ruin", ui::StudyResults::kDifference)->text().isEmpty());

    // The histogram counts every session once; the fan chart has a point at each checkpoint.
    QChart* histogram = study->Charts()->HistogramView()->chart();
    // The histogram's first series is an area whose upper line traces the bars as steps.
    auto* bars = qobject_cast<QAreaSeries*>(histogram->series().at(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->name(), "This system");
    const QList<QPointF> steps = bars->upperSeries()->points();
    double counted = 0;
    // Summing the y of every second point from index 1 is meant to take each bar's height once, so
    // the total has to be the 40 sessions typed.
    for (qsizetype i = 1; i + 1 < steps.size(); i += 2)
        counted += steps[i].y();
    EXPECT_EQ(counted, 40);
    QStringList names;
    for (QAbstractSeries* series : study->Charts()->FanView()->chart()->series())
        names << series->name();
    // The order of the fan chart's series is fixed, which is why the median is read as the third
    // series below.
    EXPECT_EQ(names.join(", ").toStdString(),
              "Middle 90%, Middle 50%, Median, Flat median, Start, Upper limit, Lower limit");
    auto* median = qobject_cast<QLineSeries*>(study->Charts()->FanView()->chart()->series().at(2));
    // 101 points from deal 0 up to deal 2000, the number of deals typed.
    EXPECT_EQ(median->count(), 101);
    EXPECT_EQ(median->at(0), QPointF(0, 1000));
    EXPECT_EQ(median->at(100).x(), 2000);
}

TEST_F(StudyWindow, StopEndsARunningStudyKeepingTheSessionsFinished) {
    HandOver(sim::test::Martingale());
    ui::TStudy* study = OpenFromMenu();
    ASSERT_NE(study, nullptr);
    // 20000 sessions of 20000 deals keep the study running long enough to be stopped partway.
    Type(study, "Sessions", "20000");
    Type(study, "Deals", "20000");
    QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
    // Start returns at once while the study goes on, so the window stays free to take clicks.
    ASSERT_TRUE(study->Running());
    EXPECT_FALSE(Find<QPushButton>(study, "Start")->isEnabled());
    // Live figures: the bust rate of the first sessions shows while the study runs.
    auto* ruin = study->Results()->Cell("risk_of_ruin", ui::StudyResults::kSystem);
    // Live figures: this waits, with no time limit, until the bust rate cell first shows a
    // percent.
    while (!ruin->text().contains("%"))
        QTest::qWait(20);
    ASSERT_TRUE(study->Running());
    // New settings taken meanwhile are for the next study, not this one.
    HandOver(DefaultSettings());
    // A second menu click brings up the same window, not a new one.
    ASSERT_EQ(OpenFromMenu(), study);
    QTest::mouseClick(Find<QPushButton>(study, "Stop"), Qt::LeftButton);
    EXPECT_FALSE(study->Running());
    QTemporaryDir dir;
    ASSERT_TRUE(study->SaveReport(dir.filePath("stopped.json")));
    QFile saved(dir.filePath("stopped.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The stopped report carries the hash of the Martingale settings it started with, not of the
    // default settings handed over during the run.
    EXPECT_TRUE(saved.readAll().contains(
        ("\"options_hash\": \"" + std::to_string(sim::OptionsHash(sim::test::Martingale())) + "\"")
            .c_str()));
    EXPECT_TRUE(Find<QLabel>(study, "Status")->text().startsWith("Stopped: "));
    EXPECT_TRUE(Find<QPushButton>(study, "Start")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(study, "SaveReport")->isEnabled());
    EXPECT_NE(Find<QLabel>(study, "Command")->text().indexOf("--sessions "), -1);
    // Closing the window during a study ends it too.
    QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
    ASSERT_TRUE(study->Running());
    // Closing the window ends the study before close returns.
    study->close();
    EXPECT_FALSE(study->Running());
}

TEST_F(StudyWindow, EachMenuTitleOfTheTableHasItsOwnAccessKey) {
    std::set<QChar> keys;
    for (QAction* action : form->findChild<QMenuBar*>()->actions()) {
        const QString text = action->text();
        // Only the first ampersand is read, and titles without one are skipped; keys are
        // lowercased so that "U" and "u" count as the same key.
        const qsizetype amp = text.indexOf('&');
        if (amp < 0) continue;
        EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second) << text.toStdString();
    }
    // 'u' is the key of the Study title.
    EXPECT_TRUE(keys.count('u'));
}

} // namespace
} // namespace qv::test
