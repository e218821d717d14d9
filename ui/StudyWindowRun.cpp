// SPDX-License-Identifier: GPL-3.0-or-later
// The Study window's running study: started in worker threads, watched by a timer, stopped,
// and its results shown and saved.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <sstream>
#include <thread>

#include "ChartParts.h"
#include "StudyCharts.h"
#include "StudyResults.h"
#include "StudyWindow.h"
#include "Toolkit.h"
#include "options/OptionsFile.h"
#include "options/TestSetup.h"
#include "sim/Compare.h"
#include "sim/CompareReport.h"
#include "sim/FanChart.h"
#include "sim/JsonWriter.h"
#include "sim/Progress.h"
#include "sim/ReportJson.h"
#include "sim/RunSetup.h"
#include "sim/SettingsOverrides.h"

namespace qv::ui {

namespace {

// Each side's memory per session counts kCheckpoints + 1 float bankroll samples besides its
// record.
constexpr unsigned kCheckpoints = 100; // intervals of a session on the fan chart

// Groups digits in US English, so 1234567 shows as "1,234,567".
QString Whole(std::uint64_t n) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(static_cast<qulonglong>(n));
}

// Rounds to whole seconds after clamping negatives to zero: 59.6 gives "1:00", and 3725 gives
// "1:02:05".
QString Duration(double seconds) {
    const auto s = static_cast<long long>(std::max(0.0, seconds) + 0.5);
    return s >= 3600 ? QString::asprintf("%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60)
                     : QString::asprintf("%lld:%02lld", s / 60, s % 60);
}

// In millions with two decimals: 2,500,000 gives "2.50 M deals/s".
QString Rate(double dealsPerSecond) {
    return QString::asprintf("%.2f M deals/s", dealsPerSecond / 1e6);
}

// Quotes a path for a POSIX shell: a path of only plain characters stays as it is; otherwise it is
// wrapped in single quotes, and each single quote inside becomes '\'' (so it's becomes 'it'\''s').
QString Quoted(const QString& path) {
    static const QRegularExpression plain("^[A-Za-z0-9_./+-]+$");
    if (plain.match(path).hasMatch()) return path;
    QString quoted = path;
    return "'" + quoted.replace("'", "'\\''") + "'";
}

// The name of the first side, and the options file named in a report when no file holds the
// studied settings.
const char* kSystemName = "the table's settings";

} // namespace

void TStudy::StartClick() {
    if (Running()) return;
    std::uint64_t seed = 0;
    if (!ReadInputs(seed)) return;
    sim::ComparePlan plan;
    // Side 0 is always the table's settings; the flat side, when asked for, is a copy with flat
    // bets set, sharing the plan's one seed.
    plan.sides.push_back({kSystemName, settings_});
    if (compare_->isChecked()) {
        sim::CompareSide flat{"flat betting", settings_};
        sim::SetFlatBets(flat.settings);
        plan.sides.push_back(flat);
    }
    plan.dataDir = dataFolder_.toStdString();
    plan.seed = seed;
    plan.deals = static_cast<std::uint64_t>(deals_->value());
    plan.sessions = static_cast<std::uint64_t>(sessions_->value());
    plan.threads = sim::ThreadCount(0);
    plan.checkpoints = kCheckpoints;
    plan.floor = floor_->isChecked();
    std::ostringstream error;
    // The bytes one session costs across all sides: with two sides, twice one record plus 101
    // floats.
    const double bytes = static_cast<double>(plan.sides.size()) *
                         (sizeof(sim::SessionRecord) + (kCheckpoints + 1) * sizeof(float));
    // rules_ is handed to the chart check here and is what reports later record as the rules.
    if (!sim::CheckChart(settings_, plan.dataDir, rules_, error) ||
        !sim::RecordsFit(plan.sessions, bytes, "study fewer sessions", error)) {
        // The messages are worded for the command line, so its program prefix is removed before
        // showing them.
        ShowError(QString::fromStdString(error.str()).remove("quorvane-sim: ").trimmed());
        return;
    }
    // The old run is destroyed before the new one is made, so the records of both never have to
    // fit in memory together.
    run_.reset();
    run_ = std::make_unique<sim::CompareRun>(std::move(plan));
    liveSeen_ = liveRuined_ = 0;
    results_->Clear();
    charts_->Clear();
    command_->clear();
    // Reset before the thread starts, so Poll cannot mistake the last run's flag for this one
    // finishing.
    workerDone_ = false;
    started_ = std::chrono::steady_clock::now();
    // The thread captures this and uses run_, so run_ must not be replaced while Running();
    // StartClick's early return keeps that.
    worker_ = std::thread([this] {
        run_->Run();
        workerDone_ = true;
    });
    SetRunning(true);
    // Drawn at once, so the status is right before the first timer tick.
    ShowProgress();
    poll_->start();
}

// What the last study dealt: the table's settings may have been taken again since.
const SettingsImage& TStudy::Studied() const {
    // Needs a run to exist; side 0 holds the table's settings unmodified.
    return run_->Plan().sides.front().settings;
}

QDir TStudy::StudiedFolder() const {
    return QDir(QString::fromStdString(run_->Plan().dataDir));
}

void TStudy::StopClick() {
    if (!Running()) return;
    // Finish then joins the worker, so the window waits only until those sessions end.
    run_->Stop(); // the sessions in progress end within a few thousand deals
    Finish();
}

void TStudy::FormClose() {
    StopClick();
}

void TStudy::Poll() {
    if (!Running()) return;
    // The worker's flag is the only sign the run has ended by itself; Finish then joins the thread
    // and shows the results.
    if (workerDone_) {
        Finish();
        return;
    }
    ShowProgress();
    if (!liveUpdates_) return;
    // The bust rate of the sessions finished so far: only the new ones are read.
    const std::uint64_t finished = run_->Finished();
    // liveSeen_ carries over between ticks, so each tick reads only side 0's sessions finished
    // since the last one.
    for (; liveSeen_ < finished; ++liveSeen_)
        liveRuined_ += run_->Record(0, liveSeen_).Ruined();
    results_->ShowLive(liveRuined_, liveSeen_);
}

void TStudy::ShowProgress() {
    const sim::ComparePlan& plan = run_->Plan();
    const sim::ProgressCounters& c = run_->Progress();
    const std::uint64_t deals = c.deals.load(std::memory_order_relaxed);
    // The total to do counts every side's sessions.
    const double share = sim::ShareDone(plan.sessions * plan.sides.size(), plan.deals,
                                        c.sessionsDone.load(std::memory_order_relaxed), deals,
                                        c.dealsOfDone.load(std::memory_order_relaxed));
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    progress_->setValue(static_cast<int>(share * 1000));
    const double rate = elapsed > 0 ? static_cast<double>(deals) / elapsed : 0;
    // Time left assumes a constant pace: 30 s elapsed at a quarter done leaves 90 s, shown as
    // "1:30"; before any progress it shows "?".
    const QString left = share > 0 ? Duration(elapsed * (1 - share) / share) : QString("?");
    status_->setText(QString("%1 of %2 sessions done \u2022 %3 \u2022 %4 left")
                         .arg(Whole(run_->Finished()), Whole(plan.sessions), Rate(rate), left));
}

void TStudy::Finish() {
    // Joining first makes the counters and records final before they are read.
    worker_.join();
    poll_->stop();
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const sim::ProgressCounters& c = run_->Progress();
    // A rate over the deals of all sides together, from Start until now.
    dealsPerSecond_ = seconds_ > 0 ? static_cast<double>(c.deals.load()) / seconds_ : 0;
    SetRunning(false);
    const sim::ComparePlan& plan = run_->Plan();
    // On a failed run the results are not shown, though the inputs are already unlocked.
    if (!run_->Error().empty()) {
        status_->setText("The study failed.");
        ShowError(QString::fromStdString(run_->Error()));
        return;
    }
    // A stopped run leaves the bar where it stood; a complete one fills it.
    progress_->setValue(run_->Stopped() ? progress_->value() : progress_->maximum());
    const QString what = run_->Stopped() ? QString("Stopped: %1 of %2 sessions kept")
                                               .arg(Whole(run_->Finished()), Whole(plan.sessions))
                                         : QString("Done: %1 sessions").arg(Whole(plan.sessions));
    status_->setText(QString("%1 in %2 s \u2022 %3")
                         .arg(what)
                         .arg(seconds_, 0, 'f', 1)
                         .arg(Rate(dealsPerSecond_)));
    ShowResults();
}

void TStudy::ShowResults() {
    const std::uint64_t n = run_->Finished();
    // With no session finished, the table and charts stay cleared.
    if (n == 0) return;
    const bool flat = run_->Plan().sides.size() > 1;
    const std::vector<sim::SessionRecord> system = run_->Records(0);
    const std::vector<sim::SessionRecord> flatRecords =
        flat ? run_->Records(1) : std::vector<sim::SessionRecord>{};
    // The levels come from the settings the run dealt, not from any taken since.
    const StudyLevels levels = LevelsOf(TestSetup::Of(Studied()));
    results_->Show(system, flatRecords, levels.upper.has_value());

    std::vector<double> systemFinals, flatFinals;
    for (const auto& r : system)
        systemFinals.push_back(r.finalBankroll);
    for (const auto& r : flatRecords)
        flatFinals.push_back(r.finalBankroll);
    charts_->DrawHistogram(systemFinals, flatFinals, levels);
    // Both fan charts cover the first n sessions, the number finished on side 0.
    charts_->DrawFan(sim::FanOf(*run_, 0, n),
                     flat ? sim::FanOf(*run_, 1, n) : std::vector<sim::FanPoint>{}, levels);
    command_->setText(Command());
}

// The options file that holds exactly the settings studied: the data folder's default options
// file, which the options window hands its settings to the table through; empty when the
// table's settings differ from it.
QString TStudy::OptionsFileOfSettings() const {
    // Reads one byte more than our settings, so a file that only begins with them is longer than
    // ours and compares unequal; a file that cannot be opened gives an empty path.
    const QString path = StudiedFolder().absoluteFilePath(kDefaultOptionsFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(static_cast<qint64>(Studied().bytes.size()) + 1);
    const QByteArray ours(reinterpret_cast<const char*>(Studied().bytes.data()),
                          static_cast<qsizetype>(Studied().bytes.size()));
    return bytes == ours ? path : QString();
}

QString TStudy::Command() const {
    const sim::ComparePlan& plan = run_->Plan();
    QString file = OptionsFileOfSettings();
    QString text;
    // With no matching file, the command names a file for the user to save first.
    if (file.isEmpty()) {
        text = "The table's settings are not those of its options file: save them in the "
               "options window as SETTINGS.sav, then:\n";
        file = "SETTINGS.sav";
    }
    // Uses the number of sessions kept, not the number planned.
    const QString common = QString(" --data %1 --sessions %2 --deals %3 --seed %4")
                               .arg(Quoted(StudiedFolder().absolutePath()))
                               .arg(run_->Finished())
                               .arg(plan.deals)
                               .arg(static_cast<qulonglong>(plan.seed));
    // The floor is the default of the command line, so only turning it off adds a flag.
    const QString floor = plan.floor ? "" : " --no-floor";
    text += "quorvane-sim run " + Quoted(file) + common + floor;
    // A comparison adds a second command with --flat and the same data, counts and seed.
    if (plan.sides.size() > 1)
        text += "\nquorvane-sim compare " + Quoted(file) + " --flat" + common + floor;
    return text;
}

bool TStudy::SaveReport(const QString& fileName, std::string* error) const {
    // No report without a finished session; error is left untouched then.
    if (!run_ || run_->Finished() == 0) return false;
    const sim::ComparePlan& plan = run_->Plan();
    sim::Report report;
    const QString file = OptionsFileOfSettings();
    report.header.optionsFile = file.isEmpty() ? kSystemName : file.toStdString();
    report.header.optionsHash = sim::OptionsHash(Studied());
    report.header.rules = rules_;
    report.header.seed = plan.seed;
    report.header.dealsPerSession = plan.deals;
    report.header.floor = plan.floor;
    report.sessions = run_->Records(0);
    std::ostringstream text;
    // A single side writes the plain run report; with flat betting, the comparison is added as the
    // member "comparison" by the callback.
    if (plan.sides.size() == 1) {
        sim::WriteJsonReport(text, report);
    } else {
        sim::Comparison c{plan.seed, plan.deals, plan.sessions, {}, 1};
        c.floor = plan.floor;
        for (std::size_t i = 0; i < plan.sides.size(); ++i)
            c.sides.push_back({plan.sides[i].name, rules_, sim::OptionsHash(plan.sides[i].settings),
                               run_->Records(i)});
        sim::WriteJsonReport(text, report, [&c](sim::JsonWriter& json) {
            json.Key("comparison");
            json.BeginObject();
            sim::WriteCompareMembers(json, c);
            json.EndObject();
        });
    }
    // Saved as the options files are: the previous file stays whole if the write fails, and a
    // protected file is not replaced.
    const std::string bytes = text.str();
    // An empty string means the write succeeded.
    const std::string failure =
        WriteFileAtomically(fileName.toStdString(),
                            {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (error) *error = failure;
    return failure.empty();
}

void TStudy::SaveReportClick() {
    const QString file =
        AskSaveFileName(this, "Save Report", "study.json", "JSON reports (*.json)", "json");
    std::string error;
    // An empty name from the dialog means it was cancelled, and nothing is written.
    if (!file.isEmpty() && !SaveReport(file, &error))
        ShowError("The report could not be saved to " + file + ".\n" +
                  QString::fromStdString(error));
}

void TStudy::SavePictureClick() {
    const QString file =
        AskSaveFileName(this, "Save Picture", "study.png", "PNG pictures (*.png)", "png");
    // A cancelled dialog writes nothing; only a failed save shows an error.
    if (!file.isEmpty() && !charts_->SavePicture(file))
        ShowError("The picture could not be saved to " + file + ".");
}

} // namespace qv::ui
