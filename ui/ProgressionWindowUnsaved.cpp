// SPDX-License-Identifier: GPL-3.0-or-later
// A step changed in the progression editor and not saved is not lost without a word: moving
// to another step or leaving the window asks whether to save it.

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QMessageBox>

#include "ProgressionWindow.h"
#include "SpinButton.h"

namespace qv::ui {

// A group that is not being edited never counts as changed. Otherwise the group's controls are
// compared, field by field, with the record bytes at the offsets of the step it shows.
bool ProgressionWindow::Unsaved(int group) const {
    const auto g = static_cast<std::size_t>(group);
    if (!editing_[g]) return false;
    const Group& row = groups_[g];
    const StepOffsets& at = shown_[g];
    const auto stored = [this](int offset) { return record_[static_cast<std::size_t>(offset)]; };
    const int action = stored(at.action);
    // A stored action above 6 is shown as no selection, index −1. The comparison maps it the same
    // way, so such a step is not counted as changed.
    if (row.action->currentIndex() != (action <= 6 ? action : -1)) return true;
    if (row.amountUpDown->Position() != stored(at.amount)) return true;
    // The default row has no end-of-sequence box and no kind, so only its action and amount are
    // compared.
    if (group == 0) return false;
    if (row.endSeq->isChecked() != (stored(at.endSeq) != 0)) return true;
    if (group != 1) return false;
    // Losing counts as 2, winning as 1 and neither as 0. If both boxes are checked, losing wins.
    const int kind = loseProg_->isChecked() ? 2 : winProg_->isChecked() ? 1 : 0;
    return kind != stored(at.kind);
}

// For group 1, the tens digit of the step's action offset is the win count and the ones digit is
// the loss count: offset 23 reads "after 2 Wins and 3 Losses". For groups 2 to 5, the offset minus
// the table base is the step number: base + 3 in group 3 reads "after 3 Losses In a Row".
QString ProgressionWindow::StepName(int group) const {
    const StepOffsets& at = shown_[static_cast<std::size_t>(group)];
    if (group == 0) return QStringLiteral("the Default Action");
    if (group == 1)
        return QStringLiteral("after %1 Wins and %2 Losses")
            .arg(at.action / 10)
            .arg(at.action % 10);
    static const char* const kCounted[6] = {
        "", "", "Wins In a Row", "Losses In a Row", "Winning Progressions", "Losing Progressions"};
    return QStringLiteral("after %1 %2")
        .arg(at.action - kTableBase[static_cast<std::size_t>(group)])
        .arg(kCounted[group]);
}

// Decodes the step's offset the same way as StepName. Group 1's two spin buttons get the tens
// digit and the ones digit.
void ProgressionWindow::ReturnToShownStep(int group) {
    const int at = shown_[static_cast<std::size_t>(group)].action;
    if (group == 1) {
        groups_[1].count->SetPosition(at / 10);
        lossUpDown_->SetPosition(at % 10);
    } else {
        groups_[static_cast<std::size_t>(group)].count->SetPosition(
            at - kTableBase[static_cast<std::size_t>(group)]);
    }
}

bool ProgressionWindow::AskToSave(const std::vector<int>& groups) {
    QStringList steps;
    for (int g : groups)
        steps << StepName(g);
    const QString text =
        groups.size() == 1
            ? QStringLiteral("The step for %1 was changed and not saved.").arg(steps.first())
            : QStringLiteral("These steps were changed and not saved:\n   %1")
                  .arg(steps.join("\n   "));
    QMessageBox box(QMessageBox::Question, windowTitle(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setInformativeText(groups.size() == 1 ? "Save it?" : "Save them?");
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    // Cancel, or closing the box any other way, leaves every step and control untouched.
    if (answer != QMessageBox::Save && answer != QMessageBox::Discard) return false;
    for (int g : groups) {
        const auto i = static_cast<std::size_t>(g);
        // Save stores the step before editing ends. Discard only ends the edit.
        if (answer == QMessageBox::Save) StoreStep(g, shown_[i]);
        editing_[i] = false;
        EnableGroup(g, false);
        // Only the default row has its controls reloaded from the record here.
        if (g != 0) continue;
        // The default row shows what is stored again.
        const int action = record_[prog::DefaultAction];
        groups_[0].action->setCurrentIndex(action <= 6 ? action : -1);
        groups_[0].amountUpDown->SetPosition(record_[prog::DefOption]);
        ShowAmount(0);
    }
    if (answer == QMessageBox::Save) {
        // Saving switches progression testing on, and the preview is redrawn from the record just
        // written.
        progEnable_->setChecked(true);
        RefreshPreview();
    }
    return true;
}

// After a Cancel, the count spin buttons go back to the step still shown, so the count and the
// shown step stay in agreement.
void ProgressionWindow::CountClick(int group) {
    if (Unsaved(group) && !AskToSave({group})) {
        ReturnToShownStep(group);
        return;
    }
    SetSequence(group);
}

void ProgressionWindow::closeEvent(QCloseEvent* event) {
    std::vector<int> unsaved;
    // A hidden window asks nothing on close.
    for (int g = 0; g <= 5; ++g)
        if (isVisible() && Unsaved(g)) unsaved.push_back(g);
    if (!unsaved.empty() && !AskToSave(unsaved)) {
        // Ignoring the event keeps the window open with its changes.
        event->ignore();
        return;
    }
    Window::closeEvent(event);
}

} // namespace qv::ui
