// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "CombinationsWindow.h"
#include "Fonts.h"
#include "RadioGroup.h"
#include "TableWindow.h"
#include "Toolkit.h"
#include "engine/WholeNumber.h"

namespace qv::ui {

OptionsWindow::OptionsWindow(AppWindows& windows, QWidget* parent)
    : Window(parent), windows_(windows) {
    // The sections are built in this order, and the menu comes last. PenText is emptied after
    // them, so the box starts blank until a file or the track bar fills it.
    setObjectName("Strategy");
    setWindowTitle("Configure Options");
    setFixedSize(640, 480);
    setFont(SansFont(11));
    BuildGameControls();
    BuildMoneyControls();
    BuildLimitControls();
    BuildButtons();
    BuildMenu();
    PenText->setText("");
}

bool OptionsWindow::AlarmOn() const {
    return Alarm->isChecked();
}

void OptionsWindow::FormShow() {
    // Tag 1 marks the window as shown; FormClose saves only when it is set.
    SetTag(1);
    // No dealer option chosen means no settings are loaded yet, so the default file is loaded
    // without any report.
    if (DlrOptions->ItemIndex() == -1) LoadOptionsData(DefaultFile());
}

void OptionsWindow::FormClose() {
    if (saveOnClose_) {
        // A window never shown holds no loaded settings and saves nothing.
        if (Tag() != 0) SaveData(DefaultFile());
    } else if (windows_.table) {
        windows_.table->SetTag(1);
    }
    // Reset on every close, so the next close saves again unless BitBtn2 clears it once more.
    saveOnClose_ = true;
}

void OptionsWindow::BitBtn1Click() {
    Close();
}

void OptionsWindow::BitBtn2Click() {
    // Cleared before Close so that FormClose skips the save.
    saveOnClose_ = false;
    Close();
}

void OptionsWindow::PenetrationChange() {
    PenText->setText(QString::number(Penetration->value()));
}

// Leaving the penetration box, or Enter in it: a whole number from 50 to 90 moves the track
// bar; another number is silently put back; a text that is no number is an error.
void OptionsWindow::PenTextExit() {
    // Without this flag, the focus-out the error box causes would run the check again while it is
    // still running.
    if (checkingPen_) return; // the error box takes the focus away while it is up
    checkingPen_ = true;
    RunHandler([this] {
        const int value = StrToInt(PenText->text().toStdString());
        // For example, "95" puts the track bar's value back into the box, and "60" moves the bar
        // to 60.
        if (value < 50 || value > 90)
            PenetrationChange();
        else
            Penetration->setValue(value);
    });
    // Cleared only after the handler, and any error box it raised, has returned.
    checkingPen_ = false;
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PenText) {
        if (event->type() == QEvent::FocusOut) PenTextExit();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                PenTextExit();
                // Returning true stops the key here, so it does nothing else in the window.
                return true; // Enter is consumed
            }
        }
    }
    return Window::eventFilter(watched, event);
}

void OptionsWindow::CShuffleClick() {
    // A checked continuous shuffle greys out the penetration controls.
    ShowPen(!CShuffle->isChecked());
}

void OptionsWindow::ShowPen(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{Penetration, PenText, Label5, PenLabel})
        w->setEnabled(enabled);
    repaint();
}

void OptionsWindow::BankRollClick() {
    // The bank roll and bet unit groups exclude each other: choosing any item past the first in
    // one sets the other back to its first item.
    if (BankRoll->ItemIndex() > 0) BetUnit->SetItemIndex(0);
}

void OptionsWindow::BetUnitClick() {
    if (BetUnit->ItemIndex() > 0) BankRoll->SetItemIndex(0);
}

void OptionsWindow::RefreshCopies() {
    numPlayers = NPUpDown->value();
    numDecks = NDUpDown->value();
    dlrOptions = DlrOptions->ItemIndex();
    surrOptions = SurrOptions->ItemIndex();
    das = DAS->ItemIndex();
}

void OptionsWindow::Button3Click() {
    if (windows_.combinations) ShowModal(*windows_.combinations);
}

void OptionsWindow::SaveAsClick() {
    QFileDialog dialog(this, QString(), QString(), "Saved Files (*.sav)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("sav");
    // A cancelled dialog, or one with no file chosen, saves nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    if (SaveData(dialog.selectedFiles().first()))
        ShowSaved("the settings", dialog.selectedFiles().first());
}

void OptionsWindow::Open2Click() {
    QFileDialog dialog(this, QString(), QString(), "Saved Files (*.sav)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix("sav");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // report is set, so an unreadable, refused or short file is told to the user.
    LoadOptionsData(dialog.selectedFiles().first(), true);
}

} // namespace qv::ui
