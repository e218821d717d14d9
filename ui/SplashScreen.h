// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SplashScreen: the title picture that greets the user. A click on the picture or a key that
// types a character starts the table.

#include <functional>

#include "Window.h"

class QKeyEvent;
class QLabel;

namespace qv::ui {

class SplashScreen : public Window {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // What starting the table does (shuffle, hide this window, show the table modally).
    void SetStart(std::function<void()> start) { start_ = std::move(start); }

    // Handlers: a click on the picture; a key that produces a character.
    void Image1Click();
    void FormKeyPress(QKeyEvent* event);

    // True for a key that types a character (Enter, Escape, Space, letters, digits), false for
    // keys that type nothing (arrows, function keys, Shift, Ctrl or Alt alone).
    static bool ProducesCharacter(const QKeyEvent& event);

    QLabel* Image1() const { return image1_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();

    QLabel* image1_ = nullptr;
    std::function<void()> start_;
    bool starting_ = false;
};

} // namespace qv::ui
