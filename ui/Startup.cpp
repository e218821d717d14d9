// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include <QApplication>

#include "AboutBox.h"
#include "ChartsWindow.h"
#include "CombinationsWindow.h"
#include "HitLimitWindow.h"
#include "ProgressionWindow.h"
#include "Snapshot.h"
#include "SplashScreen.h"
#include "StrategyWindow.h"
#include "TForm1.h"
#include "TrackingWindow.h"
#include "engine/Rng.h"

namespace qv::ui {

int RunProgram(QApplication& app, const StartOptions& options) {
    AppWindows windows;
    // The splash window is created first and is therefore the main window.
    TSplashScreen splash;
    windows.SplashScreen = &splash;
    TStrategy strategy(windows);
    windows.Strategy = &strategy;
    TCharts charts;
    windows.Charts = &charts;
    TSpecial special;
    windows.Special = &special;
    TAboutBox about;
    windows.AboutBox = &about;
    TProgression progression;
    windows.Progression = &progression;
    THitLimit hitLimit;
    windows.HitLimit = &hitLimit;
    TForm1 form(windows, options.seeded ? options.seed : ClockSeed());
    windows.Form1 = &form;
    TTracking tracking;
    windows.Tracking = &tracking;

    // The table is not modal: the Study beside it takes clicks and keys as it does.
    splash.SetStart([&form] { form.ShuffleAndStart(false); });
    if (!options.snapshot.empty()) return SaveSnapshot(windows, options);
    if (options.benchDeals > 0 || options.benchSeconds > 0)
        return BenchAutomaticRun(form, options.benchDeals, options.benchSeconds);
    if (options.benchStop) return BenchStopLatency(form);
    if (options.benchStudy > 0) return BenchStudy(form, options);
    splash.show();
    return app.exec();
}

} // namespace qv::ui
