// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the other settings windows, on the options file's stream, and the buttons
// that open those windows.

#include <istream>
#include <ostream>

#include "CombinationsWindow.h"
#include "OptionsWindow.h"
#include "ProgressionWindow.h"
#include "Toolkit.h"
#include "TrackingWindow.h"

namespace qv::ui {

void OptionsWindow::WriteRecords(std::ostream& out) const {
    windows_.combinations->SetSpecialData(out);
    windows_.tracking->SetTrackingData(out);
    windows_.progression->SetProgressionData(out);
}

void OptionsWindow::ReadRecords(std::istream& in) {
    windows_.combinations->GetSpecialData(in);
    windows_.tracking->GetTrackingData(in);
    windows_.progression->GetProgressionData(in);
}

void OptionsWindow::Button1Click() {
    // The editor's preview bets at the unit and table limits these controls show now.
    windows_.progression->SetGameSettingsSource([this] { return SettingsFromControls(); });
    ShowModal(*windows_.progression);
}

void OptionsWindow::Button2Click() {
    ShowModal(*windows_.tracking);
}

} // namespace qv::ui
