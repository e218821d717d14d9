// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TrackingWindow, "Tracking Systems": bet tracking (enable, reset point, whole-unit counting) and
// win/loss tracking (enable, a bet action per win/loss count, a reset after some shoes). It
// works on its own copy of the 88-byte tracking record.

#include <array>
#include <cstdint>
#include <iosfwd>

#include "Window.h"
#include "betting/Records.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv::ui {

class SpinButton;

class TrackingWindow : public Window {
    Q_OBJECT
public:
    using Bytes = std::array<std::uint8_t, track::Size>;

    explicit TrackingWindow(QWidget* parent = nullptr);

    // The working copy of the record (all zero until an options file is read).
    const Bytes& Record() const { return record_; }

    // Reads the record from an options file being loaded (up to 88 bytes; a short stream
    // leaves the rest as it was), then sets the seven controls of the bytes that were read.
    void GetTrackingData(std::istream& in);
    // Copies the seven control values into bytes 81 to 87, then writes the 88 bytes.
    void SetTrackingData(std::ostream& out);

    // Shows the entry of the count the win/loss spin button stands at, read-only.
    void WLTracking();

    // --- handlers ---
    void WLUpDownClick() { WLTracking(); }
    void Edit2Click();
    void Save2Click();
    void WLActionChange();
    void Clear2Click();
    void BTEnableClick();
    void WLEnableClick();
    void BCUpDownClick();
    void Exit1Click();

protected:
    void FormShow() override;

private:
    void BuildBetTracking();
    void BuildWinLossTracking();
    void BuildMemos();
    void ShowUnits(bool visible);
    int Count() const;

    Bytes record_{};
    QCheckBox* btEnable_ = nullptr;
    QLineEdit* betCeiling_ = nullptr;
    SpinButton* bcUpDown_ = nullptr;
    QCheckBox* roundOff_ = nullptr;
    QCheckBox* wlEnable_ = nullptr;
    SpinButton* wlUpDown_ = nullptr;
    QComboBox* wlAction_ = nullptr;
    QLineEdit* wlUnits_ = nullptr;
    SpinButton* wluUpDown_ = nullptr;
    QLabel* unit2_ = nullptr;
    QCheckBox* reset1_ = nullptr;
    SpinButton* wlrUpDown_ = nullptr;
    QPushButton* exit1_ = nullptr;
};

} // namespace qv::ui
