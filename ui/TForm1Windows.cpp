// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's commands that open other windows: charts, systems, about and help.

#include "AboutBox.h"
#include "ChartsWindow.h"
#include "HelpWindow.h"
#include "StrategyWindow.h"
#include "SystemsWindow.h"
#include "TForm1.h"
#include "Toolkit.h"

namespace qv::ui {

void TForm1::Chart1Click() {
    // Closing the options window runs its close handling, as any close does.
    if (windows_.Strategy) windows_.Strategy->Close();
    // The chart shown is the one the table plays by.
    const SettingsImage& s = table_->Options();
    if (windows_.Charts)
        windows_.Charts->ChartData(s.NumDecks(), static_cast<char>(s[game::DlrOptions]),
                                   static_cast<char>(s[game::SurrOptions]),
                                   static_cast<char>(s[game::DAS]));
}

void TForm1::OpenSystemClick() {
    if (!windows_.Strategy) return;
    TSystems chooser(this);
    if (ShowModal(chooser) != QDialog::Accepted || chooser.ChosenFile().isEmpty()) return;
    // A system only looked at and left with "Exit Without Changing Settings" leaves the options
    // window as it was: nothing of it reaches the default options file or the table.
    const SettingsImage before = windows_.Strategy->SettingsShown();
    windows_.Strategy->LoadOptionsData(chooser.ChosenFile(), true);
    Strategy1Click();
    if (Tag() != 0) windows_.Strategy->LoadOptionsBytes(before.bytes);
}

void TForm1::About1Click() {
    if (windows_.AboutBox) ShowModal(*windows_.AboutBox);
}

void TForm1::ContentsClick() {
    ShowHelp(this);
}

} // namespace qv::ui
