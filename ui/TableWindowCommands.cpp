// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's commands that open other windows: charts, systems, about and help.

#include "AboutBox.h"
#include "ChartsWindow.h"
#include "HelpWindow.h"
#include "OptionsWindow.h"
#include "SystemsWindow.h"
#include "TableWindow.h"
#include "Toolkit.h"

namespace qv::ui {

void TableWindow::Chart1Click() {
    // Closing the options window runs its close handling, as any close does.
    if (windows_.options) windows_.options->Close();
    // The chart shown is the one the table plays by.
    const SettingsImage& s = table_->Options();
    if (windows_.charts)
        windows_.charts->ChartData(s.NumDecks(), static_cast<char>(s[game::DlrOptions]),
                                   static_cast<char>(s[game::SurrOptions]),
                                   static_cast<char>(s[game::DAS]));
}

void TableWindow::OpenSystemClick() {
    if (!windows_.options) return;
    SystemsWindow chooser(this);
    if (ShowModal(chooser) != QDialog::Accepted || chooser.ChosenFile().isEmpty()) return;
    // A system only looked at and left with "Exit Without Changing Settings" leaves the options
    // window as it was: nothing of it reaches the default options file or the table.
    const SettingsImage before = windows_.options->SettingsShown();
    windows_.options->LoadOptionsData(chooser.ChosenFile(), true);
    Strategy1Click();
    if (Tag() != 0) windows_.options->LoadOptionsBytes(before.bytes);
}

void TableWindow::About1Click() {
    if (windows_.about) ShowModal(*windows_.about);
}

void TableWindow::ContentsClick() {
    ShowHelp(this);
}

} // namespace qv::ui
