// SPDX-License-Identifier: GPL-3.0-or-later
#include "Window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Toolkit.h"

namespace qv::ui {

Window::Window(QWidget* parent) : QDialog(parent) {}

void Window::Close() {
    if (isVisible())
        close(); // reject() -> done() -> the close handler
    else
        RunCloseHandler();
}

void Window::ScrollOnSmallScreens() {
    const QSize full = size();
    auto* page = new QWidget;
    page->setObjectName("Page");
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        if (!control->isWindow()) control->setParent(page);
    page->setFixedSize(full);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("PageScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    setMinimumSize(200, 150);
    setMaximumSize(full);
    resize(full);
}

void Window::FitScreen() {
    // The frame the window manager adds is known only once the window has been shown: a
    // title bar and borders are allowed for until then.
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull()) frame = QSize(8, 36);
    const QSize room = screen()->availableGeometry().size() - frame;
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
}

void Window::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && screen()) FitScreen();
    // A dialog would open over its parent: the table window over the splash window, say.
    if (centred_ && !event->spontaneous() && screen())
        move(screen()->availableGeometry().center() - (frameGeometry().center() - pos()));
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void Window::closeEvent(QCloseEvent* event) {
    if (isVisible())
        QDialog::closeEvent(event); // rejects, which runs done()
    else
        RunCloseHandler();
}

void Window::keyPressEvent(QKeyEvent* event) {
    // A dialog would reject itself on Escape, which closes the table window and ends the
    // program, or hands the options window's settings over. Escape presses the cancel button
    // instead, and nothing else.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled())
            cancelButton_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Window::done(int result) {
    RunCloseHandler();
    QDialog::done(result);
}

void Window::RunCloseHandler() {
    if (closing_) return;
    closing_ = true;
    RunHandler([this] { FormClose(); });
    closing_ = false;
}

} // namespace qv::ui
