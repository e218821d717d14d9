// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests run on Qt's offscreen platform in a fresh data folder of their own.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "ui/Application.h"
#include "ui/DataFolder.h"

int main(int argc, char** argv) {
    // Every window is tried on a small screen, 800 x 600, which it must fit.
    QTemporaryFile screen(QDir::tempPath() + "/quorvane-screen-XXXXXX.json");
    if (!screen.open()) return 1;
    screen.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 800, "height": 600,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    qputenv("SDL_AUDIODRIVER", "dummy"); // the alarm plays to no device
    ::testing::InitGoogleTest(&argc, argv);
    qv::ui::Application app(argc, argv);
    QTemporaryDir dataDir;
    const QString error = qv::ui::EnterDataFolder(dataDir.path());
    if (!error.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return RUN_ALL_TESTS();
}
