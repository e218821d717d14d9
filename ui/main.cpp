// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry of the Quorvane window application.

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Application.h"
#include "DataFolder.h"
#include "Snapshot.h"
#include "StartCommandLine.h"
#include "Startup.h"
#include "Toolkit.h"

int main(int argc, char** argv) {
    qv::ui::StartOptions options;
    std::string help, refused;
    if (const int status = qv::ui::ParseCommandLine(argc, argv, options, help, refused);
        status >= 0) {
        std::fputs(help.c_str(), stdout);
        std::fputs(refused.c_str(), stderr);
        return status;
    }
    if (!qv::ui::DisplayAvailable()) {
        // The program as it was started: build/quorvane in a checkout, quorvane when installed.
        std::fprintf(stderr,
                     "quorvane: no display found (DISPLAY is not set). Run it on a desktop, or\n"
                     "without one under a virtual display: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    // The program works in its data folder: a snapshot is named from where it was started.
    std::error_code noPath;
    const auto snapshot = std::filesystem::absolute(options.snapshot, noPath);
    if (!options.snapshot.empty() && !noPath) options.snapshot = snapshot.string();
    qv::ui::Application app(argc, argv);
    try {
        const QString error = qv::ui::EnterDataFolder(qv::ui::DataFolderPath());
        if (!error.isEmpty()) {
            // Said on the terminal too; a snapshot has no one to close the box.
            std::fprintf(stderr, "quorvane: %s\n", qPrintable(error));
            if (options.snapshot.empty()) qv::ui::ShowError(error);
            return 1;
        }
        return qv::ui::RunProgram(app, options);
    } catch (const std::exception& e) {
        qv::ui::ShowError(QString::fromUtf8(e.what()));
        return 1;
    }
}
