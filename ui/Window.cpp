#include "Window.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "Toolkit.h"

namespace qv::ui {

Window::Window(QWidget* parent) : QDialog(parent) {}

void Window::Close() {
    if (isVisible())
        close(); // reject() -> done() -> the close handler
    else
        RunCloseHandler();
}

void Window::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void Window::closeEvent(QCloseEvent* event) {
    if (isVisible())
        QDialog::closeEvent(event); // rejects, which runs done()
    else
        RunCloseHandler();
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
