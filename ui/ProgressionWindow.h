// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProgressionWindow, "Progression Programming": the editor of the betting progression. It works on
// its own copy of the 525-byte progression record and shows one step of each table at a time:
// the user picks a step with the count spin buttons, presses Edit, changes it and presses
// Save, which stores the step in the record. Beside the steps, a preview shows what the saved
// progression bets through runs of losses and wins at the current unit and table limits.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "Window.h"
#include "betting/Records.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qv {
struct ProgressionPreview;
}

namespace qv::ui {

class SpinButton;

class ProgressionWindow : public Window {
    Q_OBJECT
public:
    using Bytes = std::array<std::uint8_t, prog::Size>;

    explicit ProgressionWindow(QWidget* parent = nullptr);

    // The working copy of the record (all zero until an options file is read).
    const Bytes& Record() const { return record_; }

    // Reads the record from an options file being loaded (up to 525 bytes; a short stream
    // leaves the rest as it was), then shows the general settings it holds.
    void GetProgressionData(std::istream& in);
    // Writes the 525 bytes of the record.
    void SetProgressionData(std::ostream& out) const;

    // --- operations; group 0 is the default row, 1 to 5 the step tables ---
    // Shows the stored step selected by the group's count spin buttons, read-only.
    void SetSequence(int group);
    void RestoreWLSettings();
    void RestoreSettings(int group);
    void EnableGroup(int group, bool on);
    // Shows the amount unless the action needs none, and "units" for amounts in units.
    void SetUnits(int group);
    void SeeGroup(int group, bool amountVisible, bool unitsVisible);
    // Stores the step shown in a group (1 to 5).
    void SaveButton(int group);
    // Stores the step shown in a ten-step table (group 2 to 5) as its steps n to 10 too, n
    // being the step shown.
    void SaveToLastStep(int group);

    // Where the game settings of the preview come from (the unit and the table limits): the
    // options window's controls. Without a source, the settings of a first test.
    void SetGameSettingsSource(std::function<SettingsImage()> source);
    // Works out the preview again from the saved steps.
    void RefreshPreview();
    QTableWidget* Preview() const { return preview_; }

    // --- handlers ---
    void EditClick(int group);         // Edit1Click .. Edit5Click, EditDefaultClick (0)
    void ActionChange(int group);      // Action1Change .. Action5Change, DefaultActionClick (0)
    void AmountUpDownClick(int group); // UpDown1Click .. UpDown5Click, DefUpDownClick (0)
    void SaveDefaultClick();
    void WinProgClick();
    void LoseProgClick();
    void ProgEnableClick();
    void Clear1Click();
    void Exit1Click();

    // The count spin buttons: another step is shown, once a changed step has been saved or
    // given up.
    void CountClick(int group);
    void Num1UpDownClick() { CountClick(1); }
    void LossUpDownClick() { CountClick(1); }
    void Num2UpDownClick() { CountClick(2); }
    void Num3UpDownClick() { CountClick(3); }
    void Num4UpDownClick() { CountClick(4); }
    void Num5UpDownClick() { CountClick(5); }
    void Save1Click() { SaveButton(1); }
    void Save2Click() { SaveButton(2); }
    void Save3Click() { SaveButton(3); }
    void Save4Click() { SaveButton(4); }
    void Save5Click() { SaveButton(5); }

protected:
    void FormShow() override;
    void FormClose() override;
    // Leaving with a step changed and not saved asks whether to save it.
    void closeEvent(QCloseEvent* event) override;

private:
    // The preview stands at the right of the steps.
    static constexpr int kPreviewX = 632;
    static constexpr int kPreviewWidth = 300;
    // The first byte of each ten-step table, by group (2 to 5; steps are 1..10).
    static constexpr std::array<int, 6> kTableBase = {
        0, 0, prog::WinsInRow, prog::LossesInRow, prog::WinningProgs, prog::LosingProgs};

    // The controls of one row: the default row (0) or a step table (1 to 5).
    struct Group {
        QComboBox* action = nullptr;
        QLineEdit* amount = nullptr;
        SpinButton* amountUpDown = nullptr;
        QLabel* units = nullptr;
        QCheckBox* endSeq = nullptr; // none in the default row
        SpinButton* count = nullptr; // the step number; wins in group 1; none in row 0
    };
    // Where a group's shown step lives in the record.
    struct StepOffsets {
        int action, amount, endSeq, kind; // kind: group 1 only, else -1
    };

    void BuildTopLine();
    void BuildDefaultRow();
    void BuildGroups();
    void BuildGroupFrame(int group, int y);
    void BuildLossCount(QWidget* frame, int y);
    void BuildProgKind(QWidget* frame, int y);
    void BuildAmount(int group, QWidget* parent, int x, int y, const QString& suffix);
    void BuildBottom();
    void BuildPreview();
    StepOffsets Offsets(int group) const;
    // Step n of a ten-step table (group 2 to 5).
    StepOffsets TableOffsets(int group, int n) const;
    void StoreStep(int group, const StepOffsets& at);
    void DivideGuard(int group);
    // A new step's amount, where its action makes sense, when the action is chosen.
    void StartAmount(int group);
    void ShowAmount(int group);
    // Whether the group is being edited and its controls differ from the step they show.
    bool Unsaved(int group) const;
    // Asks whether to save the changed steps of the groups given: saves them, or gives them
    // up, or (returning false) leaves them as they are when the user cancels.
    bool AskToSave(const std::vector<int>& groups);
    // What a group's shown step is, for the user: "after 3 Losses In a Row".
    QString StepName(int group) const;
    // Moves a group's count spin buttons back to the step it shows.
    void ReturnToShownStep(int group);
    // The settings the preview works on: the game settings with the saved progression.
    SettingsImage PreviewSettings() const;
    void ShowPreviewNote(const ProgressionPreview& preview, const SettingsImage& s);

    Bytes record_{};
    std::array<Group, 6> groups_{};
    // The step each group shows (group 0: the default action) and whether it is being edited.
    std::array<StepOffsets, 6> shown_{};
    std::array<bool, 6> editing_{};
    // The amount a group's action started its step at (half units), until the user changes it.
    std::array<int, 6> startAmount_{};
    std::array<QPushButton*, 6> saveToLast_{}; // groups 2 to 5
    std::function<SettingsImage()> gameSettings_;
    QTableWidget* preview_ = nullptr;
    QLabel* previewGame_ = nullptr;
    QLabel* previewNote_ = nullptr;
    SpinButton* lossUpDown_ = nullptr;
    SpinButton* sbUpDown_ = nullptr;
    SpinButton* prUpDown_ = nullptr;
    QCheckBox* winProg_ = nullptr;
    QCheckBox* loseProg_ = nullptr;
    QCheckBox* progEnable_ = nullptr;
    QPushButton* exit1_ = nullptr;
};

} // namespace qv::ui
