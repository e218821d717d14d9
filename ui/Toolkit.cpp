#include "Toolkit.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <QVariant>

namespace qv::ui {

void ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int ShowModal(QDialog& window) {
    return window.exec();
}

void ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName("ErrorBox");
    box.exec();
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& name,
                        const QString& filter, const QString& suffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void Wait(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

int Tag(const QObject* object) {
    return object->property("Tag").toInt();
}

void SetTag(QObject* object, int tag) {
    object->setProperty("Tag", tag);
}

} // namespace qv::ui
