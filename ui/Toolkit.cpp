// SPDX-License-Identifier: GPL-3.0-or-later
#include "Toolkit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QThread>
#include <QVariant>

namespace qv::ui {

void ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int ShowModal(QDialog& window) {
    return window.exec();
}

namespace {
// A box of the program's own, at least as wide as its title needs to be read whole in the
// window manager's title bar, beside its buttons.
void ShowBox(QMessageBox::Icon icon, const char* name, const QString& text) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.setObjectName(name);
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + 140;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    // The window the box spoke for has the keyboard again, not the one a window manager picks.
    if (owner) owner->activateWindow();
}
} // namespace

void ShowError(const QString& message) {
    ShowBox(QMessageBox::Critical, "ErrorBox", message);
}

void ShowSaved(const QString& what, const QString& fileName) {
    ShowBox(QMessageBox::Information, "SavedBox",
            QStringLiteral("Saved %1 to %2.").arg(what, QFileInfo(fileName).absoluteFilePath()));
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
