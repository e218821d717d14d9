// SPDX-License-Identifier: GPL-3.0-or-later
#include "LimitAlarm.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "Fonts.h"
#include "Toolkit.h"

namespace qv::ui {

// The window has a fixed 302 by 210 size, and its background is filled with its own colour.
LimitAlarm::LimitAlarm(QWidget* parent) : Window(parent) {
    setObjectName("HitLimit");
    setWindowTitle("Limit or Ceiling Reached");
    setFixedSize(302, 210);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(167, 164, 208));
    setPalette(p);
    setAutoFillBackground(true);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setGeometry(16, 16, 270, 130);
    memo_->setReadOnly(true);
    // With no focus the read-only text never takes the keyboard from the Okay button.
    memo_->setFocusPolicy(Qt::NoFocus);
    const QStringList lines = {"      You have reached a", "      winnings limit that was",
                               "      set up in the options. ", "      ",
                               "Play will be terminated at this point."};
    // Each line stays one line: within the box, less its frame and margins.
    memo_->setFont(FitFont(SansFont(16), lines, memo_->width() - 12));
    // Without wrapping, the fitted font keeps each line, leading spaces included, on one row.
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setPlainText(lines.join('\n'));

    okButton_ = new QPushButton("&Okay", this);
    okButton_->setObjectName("OKButton");
    okButton_->setGeometry(113, 162, 75, 25);
    okButton_->setDefault(true);
    SetCancelButton(okButton_);
    connect(okButton_, &QPushButton::clicked, this, [this] { OKButtonClick(); });
}

void LimitAlarm::Alarm() {
    // audible_ returns true unless SetAudibleCheck replaced it, so the sound plays by default.
    if (audible_()) sound_.Play("alarm.wav");
    // The focus is set before the window is shown, so Okay holds it from the start.
    okButton_->setFocus();
    ShowModal(*this);
}

void LimitAlarm::OKButtonClick() {
    // The sound stops before the window is accepted.
    sound_.Stop();
    accept();
}

} // namespace qv::ui
