/*
 * A fixed-size window telling the player that a winnings limit set in the options was reached and
 * that play ends there. Alarm plays the alarm sound if audible_ allows it, puts focus on Okay and
 * shows the window modally. OKButtonClick stops the sound before accepting, so the alarm does not
 * outlast the window.
 */
#include "HitLimitWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/Fonts.h"
#include "ui/Toolkit.h"

namespace qv::ui {

THitLimit::THitLimit(QWidget* parent) : Window(parent) {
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
    // With no focus on the read-only memo, Enter reaches the default Okay button.
    memo_->setFocusPolicy(Qt::NoFocus);
    memo_->setFont(SansFont(16));
    memo_->setPlainText("      You have reached a\n"
                        "      winnings limit that was\n"
                        "      set up in the options. \n"
                        "      \n"
                        "Play will be terminated at this point.");

    okButton_ = new QPushButton("&Okay", this);
    okButton_->setObjectName("OKButton");
    okButton_->setGeometry(113, 162, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, [this] { OKButtonClick(); });
}

void THitLimit::Alarm() {
    if (audible_()) sound_.Play("alarm.wav");
    okButton_->setFocus();
    ShowModal(*this);
}

void THitLimit::OKButtonClick() {
    sound_.Stop();
    accept();
}

} // namespace qv::ui
