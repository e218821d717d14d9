// SPDX-License-Identifier: GPL-3.0-or-later
#include "Snapshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "AboutBox.h"
#include "ChartsWindow.h"
#include "CombinationsWindow.h"
#include "GraphWindow.h"
#include "HelpWindow.h"
#include "LimitAlarm.h"
#include "OptionsWindow.h"
#include "Pictures.h"
#include "ProgressionWindow.h"
#include "SplashScreen.h"
#include "StudyWindow.h"
#include "TableWindow.h"
#include "Toolkit.h"
#include "TrackingWindow.h"
#include "options/OptionsFile.h"

namespace qv::ui {

namespace {
// With untilSplit, plays up to 100000 deals and stops after the first deal that leaves a nonzero
// card at FirstHandRow(1).
void PlayDeals(TableWindow& form, const StartOptions& options) {
    const int deals = options.untilSplit ? 100000 : options.deals;
    // Deals two seconds apart on a clock of its own: the one-second guard between deals is
    // for people, not for this.
    for (int i = 0; i < deals; ++i) {
        // Deal i is timed at 2·i seconds on its own clock: 0, 2, 4, and so on.
        form.DealAt(2 * static_cast<std::int64_t>(i));
        if (options.untilSplit && form.table().Cards()[FirstHandRow(1)] != 0) break;
    }
}

// Any name not listed here pictures the table window.
QWidget* Chosen(AppWindows& w, const std::string& name) {
    if (name == "splash") return w.splash;
    if (name == "options") return w.options;
    if (name == "progression") return w.progression;
    if (name == "tracking") return w.tracking;
    if (name == "special") return w.combinations;
    if (name == "about") return w.about;
    if (name == "limit") return w.limitAlarm;
    return w.table;
}

// The window is shown and its events processed before it is grabbed, so the picture holds the
// painted window. A write error is printed to stderr, and the result says whether the file was
// written.
bool Save(QWidget* window, const std::string& file) {
    window->show();
    ProcessMessages();
    const QString error = WritePictureFile(window->grab().toImage(), QString::fromStdString(file));
    if (!error.isEmpty()) std::fprintf(stderr, "quorvane: %s\n", qPrintable(error));
    return error.isEmpty();
}
} // namespace

// Returns 0 when the picture was written and 1 otherwise, for use as an exit code.
int SaveSnapshot(AppWindows& windows, const StartOptions& options) {
    TableWindow& form = *windows.table;
    form.show();
    const std::string& name = options.window;
    if (name == "graph") {
        // The deals are an automatic run; the graph is drawn at its end.
        form.StopAutoAt(std::max(options.deals, 1));
        form.StartOrStopAuto();
        form.Graph1Click();
        ProcessMessages();
        return Save(form.Graph(), options.snapshot) ? 0 : 1;
    }
    if (name == "study") {
        // A study of the shipped size on the table's settings, pictured when it is done.
        form.Study1Click();
        StudyWindow& study = *form.Study();
        // The Seed field is set only when a seed was given. It is found by its object name.
        if (options.seeded)
            study.findChild<QLineEdit*>("Seed")->setText(QString::number(options.seed));
        study.StartClick();
        // Polls every 20 ms while keeping events running, so the study can finish and paint.
        while (study.Running()) {
            ProcessMessages();
            Wait(20);
        }
        ProcessMessages();
        return Save(&study, options.snapshot) ? 0 : 1;
    }
    PlayDeals(form, options);
    if (name == "stats") form.Stats1Click();
    if (name == "quicklook") form.QWindowClick();
    if (name == "options") windows.options->LoadOptionsData(kDefaultOptionsFile);
    if (name == "charts") {
        // The viewer is modal: take its picture once it is up.
        bool saved = false;
        // The timer is set before Chart1Click because that call does not return until the modal
        // viewer closes. The timer fires inside the viewer's own loop, takes the picture, and
        // closes the viewer, which lets Chart1Click return.
        QTimer::singleShot(100, windows.charts, [&] {
            saved = Save(windows.charts, options.snapshot);
            windows.charts->close();
        });
        form.Chart1Click();
        return saved ? 0 : 1;
    }
    if (name == "help") {
        bool saved = false;
        // Pictures whichever window is active 300 ms on. If no window is active, saved stays false
        // and the result is 1.
        QTimer::singleShot(300, [&] {
            if (QWidget* help = QApplication::activeWindow()) {
                saved = Save(help, options.snapshot);
                help->close();
            }
        });
        form.ContentsClick();
        ProcessMessages();
        // Waiting 400 ms, longer than the 300 ms timer, lets it fire before saved is read.
        Wait(400);
        ProcessMessages();
        return saved ? 0 : 1;
    }
    return Save(Chosen(windows, name), options.snapshot) ? 0 : 1;
}

// Deals default to 10000 when none were given. Flat betting is compared unless benchAlone is set.
// The rate is printed in millions of deals per second.
int BenchStudy(TableWindow& form, const StartOptions& options) {
    form.show();
    form.Study1Click();
    StudyWindow& study = *form.Study();
    study.findChild<QSpinBox*>("Sessions")->setValue(options.benchStudy);
    const int deals = options.deals > 0 ? options.deals : 10000;
    study.findChild<QSpinBox*>("Deals")->setValue(deals);
    study.findChild<QCheckBox*>("CompareFlat")->setChecked(!options.benchAlone);
    study.SetLiveUpdates(!options.benchQuiet);
    ProcessMessages();
    study.StartClick();
    while (study.Running()) {
        ProcessMessages();
        Wait(5);
    }
    std::printf("study of %d sessions of %d deals%s%s: %.2f M deals/s\n", options.benchStudy, deals,
                options.benchAlone ? "" : " and flat betting",
                options.benchQuiet ? ", no live updates" : "", study.DealsPerSecond() / 1e6);
    return 0;
}

// StartOrStopAuto returns only once the run stops, which here is the timer's click on Auto.
// Latency is measured from the planned click time, one second after start: a return at 1.250 s
// gives 0.250 s.
int BenchStopLatency(TableWindow& form) {
    form.show();
    ProcessMessages();
    const auto start = std::chrono::steady_clock::now();
    const auto clickAt = start + std::chrono::seconds(1);
    QTimer::singleShot(1000, form.AutoBtn(), [&form] { form.AutoBtn()->click(); });
    form.StartOrStopAuto();
    const auto end = std::chrono::steady_clock::now();
    const double latency = std::chrono::duration<double>(end - clickAt).count();
    std::printf("automatic run stopped %.3f s after the click on Auto, after %llu deals\n", latency,
                static_cast<unsigned long long>(form.table().Deals()));
    return 0;
}

// A deal count or a number of seconds of zero or less sets no limit. The elapsed time covers only
// the StartOrStopAuto call, which returns when the run stops.
int BenchAutomaticRun(TableWindow& form, double deals, double seconds) {
    form.show();
    ProcessMessages();
    if (deals > 0) form.StopAutoAt(deals);
    if (seconds > 0)
        form.StopAutoBy(std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
    const auto start = std::chrono::steady_clock::now();
    form.StartOrStopAuto();
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto played = static_cast<double>(form.table().Deals());
    std::printf("automatic run in the window: %.0f deals in %.3f s, %.0f deals per second\n",
                played, elapsed, played / elapsed);
    return 0;
}

} // namespace qv::ui
