// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LimitAlarm: the window that tells the user a bankroll stop limit was reached.

#include <functional>

#include "AlarmSound.h"
#include "Window.h"

class QPlainTextEdit;
class QPushButton;

namespace qv::ui {

class LimitAlarm : public Window {
    Q_OBJECT
public:
    explicit LimitAlarm(QWidget* parent = nullptr);

    // Sounds the alarm when it is switched on and shows the window modally.
    void Alarm();
    void OKButtonClick();

    // Whether the alarm is audible (the options window's "Audible Alarm ON" box).
    void SetAudibleCheck(std::function<bool()> audible) { audible_ = std::move(audible); }

    AlarmSound& Sound() { return sound_; }
    QPushButton* OKButton() const { return okButton_; }

protected:
    // However the window is closed, the sound stops with it.
    void FormClose() override { sound_.Stop(); }

private:
    AlarmSound sound_;
    std::function<bool()> audible_ = [] { return true; };
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace qv::ui
