// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows. They are created at start-up in a fixed order and live until it
// ends; each reaches the others through this record, which the program entry owns.

namespace qv::ui {

class SplashScreen;
class OptionsWindow;
class ChartsWindow;
class CombinationsWindow;
class AboutBox;
class ProgressionWindow;
class LimitAlarm;
class TableWindow;
class TrackingWindow;

struct AppWindows {
    SplashScreen* splash = nullptr;
    OptionsWindow* options = nullptr;
    ChartsWindow* charts = nullptr;
    CombinationsWindow* combinations = nullptr;
    AboutBox* about = nullptr;
    ProgressionWindow* progression = nullptr;
    LimitAlarm* limitAlarm = nullptr;
    TableWindow* table = nullptr;
    TrackingWindow* tracking = nullptr;
};

} // namespace qv::ui
