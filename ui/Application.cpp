#include "Application.h"

#include <exception>

#include "Toolkit.h"

namespace qv::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Quorvane Progression Tester");
    setOrganizationName("Quorvane");
}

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

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace qv::ui
