// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The behaviours of the window toolkit that the program relies on, each in one place.

#include <QDialog>
#include <QString>
#include <exception>
#include <utility>

class QObject;

namespace qv::ui {

// Lets every pending window message (repaint, click, key, menu command) run before returning;
// handlers run nested inside the caller.
void ProcessMessages();

// Shows a window modally: returns when it has closed, with its result.
int ShowModal(QDialog& window);

// The application's standard error box.
void ShowError(const QString& message);

// Tells the user where a file went: "Saved the picture to /home/me/bankroll.png."
void ShowSaved(const QString& what, const QString& fileName);

// Asks where to save a file: the dialog opens on `name`, with the filter, and adds the suffix
// to a name typed without one. Empty when it was cancelled.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& name,
                        const QString& filter, const QString& suffix);

// Blocks the window thread for that many milliseconds.
void Wait(int milliseconds);

// The integer flag every window and control carries.
int Tag(const QObject* object);
void SetTag(QObject* object, int tag);

// Runs a handler; an error that escapes it (a text that is not a whole number, say) ends the
// handler and is shown in the standard error box.
template <class F> void RunHandler(F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

// A slot that runs the handler that way.
template <class F> auto Handler(F handler) {
    return [handler = std::move(handler)](auto&&...) { RunHandler(handler); };
}

} // namespace qv::ui
