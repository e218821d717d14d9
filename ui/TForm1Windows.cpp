// The table window's commands that open other windows: charts, about and help.

#include "TForm1.h"
#include "Toolkit.h"
#include "options/StrategyWindow.h"

#if __has_include("ui/ChartsWindow.h")
#include "ui/ChartsWindow.h"
#define QUORVANE_HAVE_CHARTS 1
#endif
#if __has_include("ui/AboutBox.h") && __has_include("ui/HelpWindow.h")
#include "ui/AboutBox.h"
#include "ui/HelpWindow.h"
#define QUORVANE_HAVE_HELP 1
#endif

namespace qv::ui {

void TForm1::Chart1Click() {
    // Closing the options window runs its close handling, as any close does.
    if (windows_.Strategy) windows_.Strategy->Close();
#ifdef QUORVANE_HAVE_CHARTS
    const SettingsImage& s = table_->Settings;
    if (windows_.Charts)
        windows_.Charts->ChartData(s.NumDecks(), static_cast<char>(s[game::DlrOptions]),
                                   static_cast<char>(s[game::SurrOptions]),
                                   static_cast<char>(s[game::DAS]));
#endif
}

void TForm1::About1Click() {
#ifdef QUORVANE_HAVE_HELP
    if (windows_.AboutBox) ShowModal(*windows_.AboutBox);
#endif
}

void TForm1::ContentsClick() {
#ifdef QUORVANE_HAVE_HELP
    ShowHelp(this);
#endif
}

} // namespace qv::ui
