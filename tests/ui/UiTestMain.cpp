// Window tests run on Qt's offscreen platform in a fresh data folder of their own.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ui/Application.h"
#include "ui/DataFolder.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
