// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include <QApplication>

#include "AboutBox.h"
#include "ChartsWindow.h"
#include "CombinationsWindow.h"
#include "LimitAlarm.h"
#include "OptionsWindow.h"
#include "ProgressionWindow.h"
#include "Snapshot.h"
#include "SplashScreen.h"
#include "TableWindow.h"
#include "TrackingWindow.h"
#include "engine/Rng.h"

namespace qv::ui {

int RunProgram(QApplication& app, const StartOptions& options) {
    // Every window lives on this stack frame and AppWindows only points at them, so the pointers
    // stay valid until RunProgram returns, app.exec included.
    AppWindows windows;
    // The splash window is created first and is therefore the main window.
    SplashScreen splash;
    windows.splash = &splash;
    OptionsWindow strategy(windows);
    windows.options = &strategy;
    ChartsWindow charts;
    windows.charts = &charts;
    CombinationsWindow special;
    windows.combinations = &special;
    AboutBox about;
    windows.about = &about;
    ProgressionWindow progression;
    windows.progression = &progression;
    LimitAlarm hitLimit;
    windows.limitAlarm = &hitLimit;
    // Without --seed, ClockSeed supplies the seed.
    TableWindow form(windows, options.seeded ? options.seed : ClockSeed());
    windows.table = &form;
    TrackingWindow tracking;
    windows.tracking = &tracking;

    // The lambda holds form by reference, which stays valid while splash can run it in this
    // function.
    splash.SetStart([&form] { form.ShuffleAndStart(true); });
    // Only the first matching mode runs: snapshot, then the timed automatic run, stop latency, and
    // study; otherwise the interactive program starts.
    if (!options.snapshot.empty()) return SaveSnapshot(windows, options);
    if (options.benchDeals > 0 || options.benchSeconds > 0)
        return BenchAutomaticRun(form, options.benchDeals, options.benchSeconds);
    if (options.benchStop) return BenchStopLatency(form);
    if (options.benchStudy > 0) return BenchStudy(form, options);
    splash.show();
    return app.exec();
}

} // namespace qv::ui
