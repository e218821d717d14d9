// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving modal windows from a test: a timer finds the modal window once it is up.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

// Clicks a button; answers the file dialog it opens with that file (running beforeAccept
// just before), and records and closes any message box that follows.
inline QStringList ClickAndSaveAs(
    QPushButton* button, const QString& file, QString* filter,
    const std::function<void()>& beforeAccept = [] {}) {
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            *filter = dialog->nameFilters().join(";;");
            // Typed into the name box, as a user types it.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
            beforeAccept();
            static_cast<QDialog*>(dialog)->accept(); // protected in QFileDialog
        }
    });
    timer.start();
    return RunClosingMessageBoxes([button] { button->click(); });
}

// Runs action; a file dialog that comes up is answered with the file, a question with Yes,
// and any other message box is recorded and closed. Returns the texts of those boxes.
inline QStringList Answering(const QString& file, const std::function<void()>& action) {
    QStringList texts;
    QTimer timer;
    timer.setInterval(10);
    QWidget* answered = nullptr;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog != answered) {
            answered = dialog;
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
            // Later: the question it asks must find this timer free to answer it.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::Yes)) {
                box->button(QMessageBox::Yes)->click(); // "Do you want to replace it?"
            } else {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        }
    });
    timer.start();
    action();
    return texts;
}

// Answers each modal window as it comes up, once, until the action returns.
inline void AnsweringEachModal(const std::function<void(QWidget*)>& answer,
                               const std::function<void()>& action) {
    QTimer timer;
    timer.setInterval(10);
    QWidget* answered = nullptr;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == answered || !modal->isVisible()) return;
        answered = modal;
        answer(modal);
    });
    timer.start();
    action();
}

} // namespace qv::test
