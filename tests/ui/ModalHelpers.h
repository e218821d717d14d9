#pragma once
// Driving modal windows from a test: a timer finds the modal window once it is up.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace qv::test {

// Runs action; when a message box comes up meanwhile, records its text and closes it.
// Returns the texts of the boxes seen, in order.
inline QStringList RunClosingMessageBoxes(const std::function<void()>& action) {
    QStringList texts;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    timer.start();
    action();
    return texts;
}

} // namespace qv::test
