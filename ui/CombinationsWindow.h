// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CombinationsWindow: whether a blackjack, a won or lost double, and a split that wins or loses
// more than one bet count once or twice.

#include <array>
#include <iosfwd>

#include "Window.h"

class QComboBox;

namespace qv::ui {

class CombinationsWindow : public Window {
    Q_OBJECT
public:
    explicit CombinationsWindow(QWidget* parent = nullptr);

    // Reads the six bytes of the record from an options file being loaded.
    void GetSpecialData(std::istream& in);
    // Writes the six bytes: the blackjack item twice, then the other four; no item is 255.
    void SetSpecialData(std::ostream& out) const;
    // A stored value as an item index: 0..2 as they are, anything else 1.
    static int GetData(int value);

    void Okay1Click() { accept(); }

    QComboBox* BJCount() const { return combos_[0]; }
    QComboBox* DWCount() const { return combos_[1]; }
    QComboBox* DLCount() const { return combos_[2]; }
    QComboBox* SWCount() const { return combos_[3]; }
    QComboBox* SLCount() const { return combos_[4]; }

private:
    std::array<QComboBox*, 5> combos_{};
};

} // namespace qv::ui
