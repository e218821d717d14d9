// SPDX-License-Identifier: GPL-3.0-or-later
// An options file of any bytes loaded into the settings windows' controls and records, saved
// again, and handed to a table: the saved file is always a whole options file.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzTable.h"
#include "options/OptionsFile.h"
#include "ui/CombinationsWindow.h"
#include "ui/LimitAlarm.h"
#include "ui/OptionsWindow.h"
#include "ui/ProgressionWindow.h"
#include "ui/TrackingWindow.h"

namespace {

// Built once and kept for every input: the three windows go into `all` first, because the options
// window is made from `all`; its own pointer is added after.
struct Windows {
    Windows() {
        special = new qv::ui::CombinationsWindow;
        progression = new qv::ui::ProgressionWindow;
        tracking = new qv::ui::TrackingWindow;
        all.Special = special;
        all.Progression = progression;
        all.Tracking = tracking;
        strategy = new qv::ui::OptionsWindow(all);
        all.Strategy = strategy;
    }
    qv::ui::AppWindows all;
    qv::ui::CombinationsWindow* special;
    qv::ui::ProgressionWindow* progression;
    qv::ui::TrackingWindow* tracking;
    qv::ui::OptionsWindow* strategy;
};

// Each call returns the same windows and switches the working folder to one temporary folder, so
// the relative names "in.sav" and "out.sav" always land there.
Windows& Shared() {
    // Static because QApplication keeps using argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "fuzz_options_windows";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Set before the application is made, so no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    static Windows* windows = new Windows;
    static QTemporaryDir* folder = new QTemporaryDir;
    QDir::setCurrent(folder->path());
    return *windows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Windows& w = Shared();
    QFile in("in.sav");
    if (!in.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    in.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    in.close();
    // Whether the load fails is not checked: any input, read or refused, must still save.
    w.strategy->LoadOptionsData("in.sav");
    if (!w.strategy->SaveData("out.sav")) std::abort();
    const qv::FileBytes saved = qv::ReadOptionsBytes("out.sav");
    // Whatever was loaded, the saved file must open and hold exactly kSettingsSize bytes.
    qv::fuzz::Check(saved.opened && saved.bytes.size() == qv::kSettingsSize);

    qv::SettingsImage image;
    std::copy(saved.bytes.begin(), saved.bytes.end(), image.bytes.begin());
    qv::NullView view;
    qv::Table table(view, 3, image, QUORVANE_SHIPPED_DATA);
    qv::fuzz::PlayDeals(table, 100);
    return 0;
}
