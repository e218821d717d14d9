// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplashScreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "Pictures.h"
#include "Toolkit.h"

namespace qv::ui {

SplashScreen::SplashScreen(QWidget* parent) : Window(parent) {
    setObjectName("SplashScreen");
    setWindowTitle("Quorvane");
    // A dialog frame without a title bar or any border icon.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(640, 480);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    image1_ = new QLabel(this);
    image1_->setObjectName("Image1");
    image1_->setGeometry(0, 0, 640, 480);
    image1_->setPixmap(QPixmap::fromImage(BuiltInPicture("splash.jpg")));
    image1_->installEventFilter(this);
}

void SplashScreen::Image1Click() {
    Start();
}

void SplashScreen::FormKeyPress(QKeyEvent* event) {
    event->accept();
    Start();
}

bool SplashScreen::ProducesCharacter(const QKeyEvent& event) {
    // Delete types nothing although some platforms give it a text.
    return !event.text().isEmpty() && event.key() != Qt::Key_Delete;
}

void SplashScreen::keyPressEvent(QKeyEvent* event) {
    // Every character key starts the table; Escape in particular must not reject the dialog.
    if (ProducesCharacter(*event))
        FormKeyPress(event);
    else
        event->ignore();
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image1_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            image1_->rect().contains(mouse->position().toPoint())) {
            Image1Click();
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void SplashScreen::Start() {
    // The table is shown modally from here; a second start while it is up is dropped.
    if (starting_ || !start_) return;
    starting_ = true;
    RunHandler(start_);
    starting_ = false;
}

} // namespace qv::ui
