// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the other settings windows, on the options file's stream, and the buttons
// that open those windows.

#include <istream>
#include <ostream>

#include "CombinationsWindow.h"
#include "ProgressionWindow.h"
#include "StrategyWindow.h"
#include "Toolkit.h"
#include "TrackingWindow.h"

namespace qv::ui {

void TStrategy::WriteRecords(std::ostream& out) const {
    windows_.Special->SetSpecialData(out);
    windows_.Tracking->SetTrackingData(out);
    windows_.Progression->SetProgressionData(out);
}

void TStrategy::ReadRecords(std::istream& in) {
    windows_.Special->GetSpecialData(in);
    windows_.Tracking->GetTrackingData(in);
    windows_.Progression->GetProgressionData(in);
}

void TStrategy::Button1Click() {
    // The editor's preview bets at the unit and table limits these controls show now.
    windows_.Progression->SetGameSettingsSource([this] { return SettingsFromControls(); });
    ShowModal(*windows_.Progression);
}

void TStrategy::Button2Click() {
    ShowModal(*windows_.Tracking);
}

} // namespace qv::ui
