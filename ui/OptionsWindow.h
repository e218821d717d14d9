// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OptionsWindow, "Configure Options": the game options, the hub of every setting, the options
// files, and the hand-over of the settings to the table.

#include <QString>
#include <iosfwd>
#include <span>
#include <string>

#include "AppWindows.h"
#include "Window.h"
#include "options/OptionsFile.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QToolButton;
class QPushButton;

namespace qv::ui {

class RadioGroup;

class OptionsWindow : public Window {
    Q_OBJECT
public:
    OptionsWindow(AppWindows& windows, QWidget* parent = nullptr);

    // --- the options file ---
    // Saves the controls and the other settings windows' records; false (after telling the
    // user why) when the file could not be written, which leaves any previous file intact.
    bool SaveData(const QString& fileName);
    // Loads a file into the controls and the other windows' records. With report set, a file
    // that cannot be opened or is short is reported; otherwise nothing is said.
    void LoadOptionsData(const QString& fileName, bool report = false);
    // Loads the bytes of an options file, as loading the file does.
    void LoadOptionsBytes(std::span<const std::uint8_t> bytes);
    // The settings the window holds, as the next hand-over would save them; a window that has
    // loaded none loads the default options file first.
    SettingsImage SettingsShown();
    // A group's item index and the text of its first or second edit, in the image by field.
    void WriteGroupData(SettingsImage& s, const SettingsField& index, const SettingsField& text,
                        RadioGroup* group, QLineEdit* first, QLineEdit* second) const;
    void ReadGroupData(const OptionsBytes& file, const SettingsField& index,
                       const SettingsField& text, RadioGroup* group, QLineEdit* first,
                       QLineEdit* second);
    // The settings the controls and the other windows' records make, as an options file
    // holds them.
    SettingsImage SettingsFromControls() const;

    // --- handlers ---
    void BitBtn1Click();
    void BitBtn2Click();
    void PenetrationChange();
    void PenTextExit();
    void CShuffleClick();
    void ShowPen(bool enabled);
    void BankRollClick();
    void BetUnitClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void SaveAsClick();
    void Open2Click();
    void Contents1Click();
    void About1Click();

    bool SaveOnClose() const { return saveOnClose_; }
    // The "Audible Alarm ON" box, read when a limit is hit.
    bool AlarmOn() const;

    // Controls, by their names.
    QSpinBox* NPUpDown = nullptr;
    QSpinBox* NDUpDown = nullptr;
    QSlider* Penetration = nullptr;
    QLineEdit* PenText = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* PenLabel = nullptr;
    QCheckBox* CShuffle = nullptr;
    RadioGroup* DlrOptions = nullptr;
    RadioGroup* SurrOptions = nullptr;
    RadioGroup* DAS = nullptr;
    RadioGroup* BankRoll = nullptr;
    QLineEdit* BRDollar = nullptr;
    QLineEdit* BRUnit = nullptr;
    RadioGroup* BetUnit = nullptr;
    QLineEdit* BUDollar = nullptr;
    QLineEdit* BUPercent = nullptr;
    QSpinBox* BLLUpDown = nullptr;
    QSpinBox* BULUpDown = nullptr;
    QCheckBox* Alarm = nullptr;
    RadioGroup* ULGroup = nullptr;
    QLineEdit* ULDollars = nullptr;
    RadioGroup* LLGroup = nullptr;
    QLineEdit* LLDollars = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QToolButton* SaveAs = nullptr;
    QToolButton* Open2 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QToolButton* BitBtn2 = nullptr;

    // The window's own copies of some options (refreshed by loading, saving and clicks).
    int numPlayers = 1, numDecks = 2, dlrOptions = -1, surrOptions = -1, das = -1;

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildGameControls();
    void BuildMoneyControls();
    void BuildLimitControls();
    void BuildButtons();
    void BuildMenu();
    void RefreshCopies();
    void ReadGameOptions(const OptionsBytes& file);
    void WriteRecords(std::ostream& out) const;
    void ReadRecords(std::istream& in);
    QString DefaultFile() const;

    AppWindows& windows_;
    bool saveOnClose_ = true;
    bool checkingPen_ = false;
};

} // namespace qv::ui
