// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: an error that escapes an event handler is shown in the standard
// error box instead of ending the program.

#include <QApplication>

namespace qv::ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// True when a window can be shown: a display, or a platform chosen through QT_QPA_PLATFORM.
bool DisplayAvailable();

} // namespace qv::ui
