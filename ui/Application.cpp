// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QIcon>
#include <exception>

#include "Toolkit.h"

namespace qv::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Quorvane Progression Tester");
    setOrganizationName("Quorvane");
    // The desktop matches the windows to the program's menu entry and icon.
    setDesktopFileName("org.quorvane.Quorvane");
    setWindowIcon(QIcon::fromTheme("quorvane"));
}

// An exception thrown while an event is delivered is shown through ShowError, and the event counts
// as not handled by returning false. Exceptions not derived from std::exception get a generic
// message.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

// Only the environment is looked at: a display that is named but cannot be reached still counts as
// available.
bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace qv::ui
