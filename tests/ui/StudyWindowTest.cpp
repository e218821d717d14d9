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
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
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
#include "ui/SystemsWindow.h"
#include "ui/Toolkit.h"
#include <nlohmann/json.hpp>

namespace qv::test {
namespace {

class StudyWindowTest : public AppFixture {
protected:
    // The options window hands settings to the table through the default options file.
    void HandOver(const SettingsImage& settings) {
        QFile file(kDefaultOptionsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(settings.bytes.data()),
                   static_cast<qint64>(settings.bytes.size()));
        file.close();
        form->table().ReturnData();
    }

    // Opens the window from the table's menu bar, with a click on its title.
    ui::StudyWindow* OpenFromMenu() {
        form->show();
        auto* bar = form->findChild<QMenuBar*>();
        for (QAction* action : bar->actions())
            if (action->text() == "St&udy\u2026")
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        ui::StudyWindow* study = form->Study();
        EXPECT_NE(study, nullptr);
        return study;
    }

    static void Type(QWidget* window, const char* name, const QString& text) {
        QWidget* field = Find<QWidget>(window, name);
        if (auto* spin = qobject_cast<QSpinBox*>(field)) field = spin->findChild<QLineEdit*>();
        auto* edit = qobject_cast<QLineEdit*>(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // "Open a System" on the table's menu, that system chosen and run with "Run Test With New
    // Settings", as a user does.
    void OpenSystem(const QString& name) {
        AnsweringEachModal(
            [&](QWidget* modal) {
                if (auto* chooser = qobject_cast<ui::SystemsWindow*>(modal)) {
                    QListWidget* list = chooser->List();
                    for (int row = 0; row < list->count(); ++row)
                        if (list->item(row)->data(Qt::AccessibleTextRole).toString() == name)
                            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                              list->visualItemRect(list->item(row)).center());
                    QTest::mouseClick(Find<QPushButton>(chooser, "Open"), Qt::LeftButton);
                } else if (modal == strategy.get()) {
                    QTest::mouseClick(strategy->BitBtn1, Qt::LeftButton);
                }
            },
            [&] { Find<QAction>(form.get(), "OpenSystem")->trigger(); });
    }

    static void WaitForEnd(ui::StudyWindow* study) {
        while (study->Running())
            QTest::qWait(20);
    }
};

TEST_F(StudyWindowTest, GivesTheReportOfARunWithItsSeedAndDrawsItsFigures) {
    HandOver(sim::test::Martingale());
    ui::StudyWindow* study = OpenFromMenu();
    ASSERT_TRUE(study && study->isVisible());
    EXPECT_FALSE(study->isModal());
    Type(study, "Sessions", "40");
    Type(study, "Deals", "2000");
    Type(study, "Seed", "77");
    ASSERT_TRUE(Find<QCheckBox>(study, "CompareFlat")->isChecked());
    ASSERT_TRUE(Find<QCheckBox>(study, "Floor")->isChecked());
    std::string report;
    const std::string optionsFile =
        QDir::current().absoluteFilePath(kDefaultOptionsFile).toStdString();
    // With the floor, then without it: the Study's report is run's, its comparison compare's.
    for (const bool floor : {true, false}) {
        SCOPED_TRACE(floor ? "floor" : "no floor");
        if (!floor) { // on its box: the check box is wider than its words
            auto* box = Find<QCheckBox>(study, "Floor");
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            ASSERT_FALSE(box->isChecked());
        }
        QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
        WaitForEnd(study);

        QTemporaryDir dir;
        QString filter;
        EXPECT_EQ(
            ClickAndSaveAs(Find<QPushButton>(study, "SaveReport"), dir.filePath("study"), &filter),
            QStringList{"Saved the report to " + dir.filePath("study.json") + "."});
        if (floor) { // the picture says what it is of above the charts; a failed save says why
            EXPECT_EQ(ClickAndSaveAs(Find<QPushButton>(study, "SavePicture"), dir.filePath("study"),
                                     &filter),
                      QStringList{"Saved the picture to " + dir.filePath("study.png") + "."});
            const QImage picture(dir.filePath("study.png"));
            EXPECT_GT(picture.height(), study->Charts()->height() + 40);
            EXPECT_EQ(picture.pixel(picture.width() / 2, 0), qRgb(255, 255, 255));
            ASSERT_TRUE(QFile::setPermissions(dir.filePath("study.png"), QFileDevice::ReadOwner));
            const QStringList refused = Answering(dir.filePath("study.png"), [study] {
                QTest::mouseClick(Find<QPushButton>(study, "SavePicture"), Qt::LeftButton);
            });
            ASSERT_EQ(refused.size(), 1);
            EXPECT_TRUE(refused[0].startsWith("The picture could not be saved to " +
                                              dir.filePath("study.png") + ".\nCannot write"))
                << refused[0].toStdString();
        }
        QFile saved(dir.filePath("study.json"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        report = saved.readAll().toStdString();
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
        const std::string members = run.substr(0, run.size() - 3);    // less "\n}\n"
        EXPECT_TRUE(report.compare(0, members.size(), members) == 0); // too long to print
        EXPECT_EQ(report.substr(members.size(), 19), ",\n  \"comparison\": {");

        std::vector<std::string> compareArgs = {"compare", optionsFile, "--flat"};
        compareArgs.insert(compareArgs.end(), args.begin(), args.end());
        const sim::test::Outcome c = sim::test::Sim(compareArgs);
        ASSERT_EQ(c.status, 0) << c.err;
        const auto ours = nlohmann::json::parse(report).at("comparison");
        const auto theirs = nlohmann::json::parse(c.out);
        EXPECT_EQ(ours.at("floor"), floor);
        EXPECT_EQ(ours.at("differences"), theirs.at("differences"));
        EXPECT_EQ(ours.at("verdict"), theirs.at("verdict"));
        EXPECT_EQ(study->Results()->Verdict().toStdString(), theirs.at("verdict"));
        EXPECT_EQ(ours.at("edge"), theirs.at("edge"));
        for (std::size_t side = 0; side < 2; ++side) {
            auto a = ours.at("sides").at(side), b = theirs.at("sides").at(side);
            a.erase("name");
            b.erase("name");
            EXPECT_EQ(a, b) << side;
        }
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
    const double ruin = json.at("totals").at("risk_of_ruin").at("share").get<double>();
    const QString shown = study->Results()->Cell("risk_of_ruin", ui::StudyResults::kSystem)->text();
    EXPECT_TRUE(shown.startsWith(QString::number(100 * ruin, 'f', 2) + "% \u00b1 "))
        << shown.toStdString();
    EXPECT_FALSE(
        study->Results()->Cell("risk_of_ruin", ui::StudyResults::kDifference)->text().isEmpty());

    // The histogram counts every session once; the fan chart has a point at each checkpoint.
    QChart* histogram = study->Charts()->HistogramView()->chart();
    auto* bars = qobject_cast<QAreaSeries*>(histogram->series().at(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->name(), "This system");
    const QList<QPointF> steps = bars->upperSeries()->points();
    double counted = 0;
    for (qsizetype i = 1; i + 1 < steps.size(); i += 2)
        counted += steps[i].y();
    EXPECT_EQ(counted, 40);
    QStringList names;
    for (QAbstractSeries* series : study->Charts()->FanView()->chart()->series())
        names << series->name();
    EXPECT_EQ(names.join(", ").toStdString(),
              "Middle 90%, Middle 50%, Median, Flat median, Start, Upper limit, Lower limit");
    auto* median = qobject_cast<QLineSeries*>(study->Charts()->FanView()->chart()->series().at(2));
    EXPECT_EQ(median->count(), 101);
    EXPECT_EQ(median->at(0), QPointF(0, 1000));
    EXPECT_EQ(median->at(100).x(), 2000);
}

// A study larger than the window holds in its memory is refused before anything is dealt: the
// box says how many sessions it holds, with the comparison and without.
TEST_F(StudyWindowTest, AStudyBeyondItsMemoryIsRefusedBeforeItStarts) {
    ui::StudyWindow* study = OpenFromMenu();
    ASSERT_NE(study, nullptr);
    Type(study, "Sessions", "9999999");
    const QStringList boxes = RunClosingMessageBoxes(
        [&] { QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton); });
    EXPECT_FALSE(study->Running());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QString("up to %1 sessions with the comparison, %2 without")
                                      .arg(sim::MostStudySessions(2))
                                      .arg(sim::MostStudySessions(1))))
        << boxes[0].toStdString();
    EXPECT_LE(sim::StudyBytes(sim::MostStudySessions(2), 2), sim::kStudyMostBytes);
}

TEST_F(StudyWindowTest, StopEndsARunningStudyKeepingTheSessionsFinished) {
    HandOver(sim::test::Martingale());
    ui::StudyWindow* study = OpenFromMenu();
    ASSERT_NE(study, nullptr);
    Type(study, "Sessions", "20000");
    Type(study, "Deals", "20000");
    Type(study, "Seed", "4242");
    QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
    ASSERT_TRUE(study->Running());
    EXPECT_FALSE(Find<QPushButton>(study, "Start")->isEnabled());
    // The seed dealt stays in its box: New Seed and typing change nothing while it runs.
    QTest::mouseClick(Find<QPushButton>(study, "NewSeed"), Qt::LeftButton);
    QTest::keyClicks(Find<QLineEdit>(study, "Seed"), "99");
    EXPECT_EQ(Find<QLineEdit>(study, "Seed")->text(), "4242");
    // Live figures: the bust rate of the first sessions shows while the study runs.
    auto* ruin = study->Results()->Cell("risk_of_ruin", ui::StudyResults::kSystem);
    while (!ruin->text().contains("%"))
        QTest::qWait(20);
    ASSERT_TRUE(study->Running());
    // New settings taken meanwhile are for the next study, not this one.
    HandOver(DefaultSettings());
    ASSERT_EQ(OpenFromMenu(), study);
    QTest::mouseClick(Find<QPushButton>(study, "Stop"), Qt::LeftButton);
    EXPECT_FALSE(study->Running());
    QTemporaryDir dir;
    ASSERT_TRUE(study->SaveReport(dir.filePath("stopped.json")));
    QFile saved(dir.filePath("stopped.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains(
        ("\"options_hash\": \"" + std::to_string(sim::OptionsHash(sim::test::Martingale())) + "\"")
            .c_str()));
    EXPECT_TRUE(Find<QLabel>(study, "Status")->text().startsWith("Stopped: "));
    EXPECT_TRUE(Find<QPushButton>(study, "Start")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(study, "SaveReport")->isEnabled());
    EXPECT_NE(Find<QLabel>(study, "Command")->text().indexOf("--seed 4242"), -1);
    // Closing the window during a study ends it too.
    QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
    ASSERT_TRUE(study->Running());
    study->close();
    EXPECT_FALSE(study->Running());
}

// A study of the Martingale, then Flat opened and run at the table: the Study still shows the
// Martingale's results, says they are of earlier settings, and names what it dealt.
TEST_F(StudyWindowTest, ResultsStayThoseOfTheSettingsDealtAndAreMarkedWhenTheTableMovesOn) {
    OpenSystem("Martingale");
    ui::StudyWindow* study = OpenFromMenu();
    ASSERT_NE(study, nullptr);
    EXPECT_FALSE(Find<QLabel>(study, "Stale")->isVisible());
    Type(study, "Sessions", "30");
    Type(study, "Deals", "2000");
    Type(study, "Seed", "77");
    QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
    WaitForEnd(study);
    const QString martingale = QDir::current().absoluteFilePath("systems/martingale.sav");
    const QString ruin = study->Results()->Cell("risk_of_ruin", ui::StudyResults::kSystem)->text();
    ASSERT_FALSE(ruin.isEmpty());

    OpenSystem("Flat betting");
    ASSERT_EQ(OpenFromMenu(), study);
    EXPECT_TRUE(Find<QLabel>(study, "Stale")->isVisible());
    EXPECT_TRUE(Find<QLabel>(study, "Stale")->text().contains("earlier settings"));
    EXPECT_TRUE(Find<QLabel>(study, "Stale")->text().contains("flat.sav"));
    const QString heading = Find<QLabel>(study, "Settings")->text();
    EXPECT_TRUE(heading.startsWith("Study of martingale.sav, seed 77: ")) << heading.toStdString();
    EXPECT_TRUE(heading.contains("progression on")) << heading.toStdString();
    EXPECT_EQ(study->Results()->Cell("risk_of_ruin", ui::StudyResults::kSystem)->text(), ruin);
    const QString command = Find<QLabel>(study, "Command")->text();
    // The folder has spaces in its name: the command quotes it.
    EXPECT_TRUE(command.startsWith("quorvane-sim run '" + martingale + "' --data "))
        << command.toStdString();
    EXPECT_TRUE(command.contains("--seed 77"));
    QTemporaryDir dir;
    ASSERT_TRUE(study->SaveReport(dir.filePath("study.json")));
    QFile saved(dir.filePath("study.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto report = nlohmann::json::parse(saved.readAll().toStdString());
    EXPECT_EQ(report.at("options_file"), martingale.toStdString());

    // Run again, the study is of Flat and the mark goes.
    QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
    WaitForEnd(study);
    EXPECT_FALSE(Find<QLabel>(study, "Stale")->isVisible());
    EXPECT_TRUE(Find<QLabel>(study, "Settings")->text().startsWith("Study of flat.sav, seed 77"));
}

// The Study is a window of its own: the table beside it stays in reach, its Auto button
// starting a run and its STOP ending it while the Study is open and active.
TEST_F(StudyWindowTest, LeavesTheTableAndItsStopInReach) {
    ui::StudyWindow* study = OpenFromMenu();
    ASSERT_NE(study, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(study));
    EXPECT_EQ(study->windowHandle()->transientParent(), nullptr);
    EXPECT_FALSE(study->windowFlags() & Qt::WindowStaysOnTopHint);
    // Both normal windows: a window manager keeps a dialog above the program's other windows.
    EXPECT_EQ(study->windowType(), Qt::Window);
    EXPECT_EQ(form->windowType(), Qt::Window);
    EXPECT_FALSE(study->isModal());
    QTimer::singleShot(300, form->AutoBtn(),
                       [this] { QTest::mouseClick(form->AutoBtn(), Qt::LeftButton); });
    QTest::mouseClick(form->AutoBtn(), Qt::LeftButton);
    EXPECT_FALSE(form->table().Running());
    EXPECT_GT(form->table().Deals(), 0u);
    // Closing the table closes the Study too.
    form->close();
    EXPECT_FALSE(study->isVisible());
}

// Blank charts before the first sessions (no axes, no legend); drawn while the study runs.
TEST_F(StudyWindowTest, DrawsItsChartsAsTheSessionsFinish) {
    ui::StudyWindow* study = OpenFromMenu();
    ASSERT_NE(study, nullptr);
    for (QChartView* view : {study->Charts()->HistogramView(), study->Charts()->FanView()})
        for (QAbstractAxis* axis : view->chart()->axes())
            EXPECT_FALSE(axis->isVisible());
    EXPECT_TRUE(study->Charts()->FanLegend()->text().isEmpty());
    Type(study, "Sessions", "20000");
    Type(study, "Deals", "20000");
    QTest::mouseClick(Find<QPushButton>(study, "Start"), Qt::LeftButton);
    QAbstractAxis* axis = study->Charts()->FanView()->chart()->axes().first();
    while (!axis->isVisible() && study->Running())
        QTest::qWait(50);
    EXPECT_TRUE(study->Running());
    EXPECT_TRUE(study->Charts()->FanLegend()->text().contains("Middle&nbsp;90%"));
    QTest::mouseClick(Find<QPushButton>(study, "Stop"), Qt::LeftButton);
}

TEST_F(StudyWindowTest, EachMenuTitleOfTheTableHasItsOwnAccessKey) {
    std::set<QChar> keys;
    for (QAction* action : form->findChild<QMenuBar*>()->actions()) {
        const QString text = action->text();
        const qsizetype amp = text.indexOf('&');
        if (amp < 0) continue;
        EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second) << text.toStdString();
    }
    EXPECT_TRUE(keys.count('u'));
}

} // namespace
} // namespace qv::test
