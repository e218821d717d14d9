// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows. They are created at start-up in a fixed order and live until it
// ends; each reaches the others through this record, which the program entry owns.

namespace qv::ui {

class TSplashScreen;
class TStrategy;
class TCharts;
class TSpecial;
class TAboutBox;
class TProgression;
class THitLimit;
class TForm1;
class TTracking;

struct AppWindows {
    TSplashScreen* SplashScreen = nullptr;
    TStrategy* Strategy = nullptr;
    TCharts* Charts = nullptr;
    TSpecial* Special = nullptr;
    TAboutBox* AboutBox = nullptr;
    TProgression* Progression = nullptr;
    THitLimit* HitLimit = nullptr;
    TForm1* Form1 = nullptr;
    TTracking* Tracking = nullptr;
};

} // namespace qv::ui
