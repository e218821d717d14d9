#pragma once
// TProgression, "Progression Programming": the editor of the betting progression. It works on
// its own copy of the 525-byte progression record and shows one step of each table at a time:
// the user picks a step with the count spin buttons, presses Edit, changes it and presses
// Save, which stores the step in the record.

#include <array>
#include <cstdint>
#include <iosfwd>

#include "betting/Records.h"
#include "ui/Window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv::ui {

class SpinButton;

class TProgression : public Window {
    Q_OBJECT
public:
    using Bytes = std::array<std::uint8_t, prog::Size>;

    explicit TProgression(QWidget* parent = nullptr);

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

    void Num1UpDownClick() { SetSequence(1); }
    void LossUpDownClick() { SetSequence(1); }
    void Num2UpDownClick() { SetSequence(2); }
    void Num3UpDownClick() { SetSequence(3); }
    void Num4UpDownClick() { SetSequence(4); }
    void Num5UpDownClick() { SetSequence(5); }
    void Save1Click() { SaveButton(1); }
    void Save2Click() { SaveButton(2); }
    void Save3Click() { SaveButton(3); }
    void Save4Click() { SaveButton(4); }
    void Save5Click() { SaveButton(5); }

protected:
    void FormShow() override;
    void FormClose() override;

private:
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
    StepOffsets Offsets(int group) const;
    void DivideGuard(int group);
    void ShowAmount(int group);

    Bytes record_{};
    std::array<Group, 6> groups_{};
    SpinButton* lossUpDown_ = nullptr;
    SpinButton* sbUpDown_ = nullptr;
    SpinButton* prUpDown_ = nullptr;
    QCheckBox* winProg_ = nullptr;
    QCheckBox* loseProg_ = nullptr;
    QCheckBox* progEnable_ = nullptr;
    QPushButton* exit1_ = nullptr;
};

} // namespace qv::ui
