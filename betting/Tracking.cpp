// Bet tracking and win/loss tracking.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "betting/Records.h"
#include "betting/WLChoices.h"
#include "engine/Table.h"

namespace qv {

void Table::TrackBets() {
    if (TrackByte(Settings, track::RoundOff) == 0) {
        for (float r : HandResult)
            BetTrackCount += SettledUnits * r;
    } else {
        float count = std::trunc(BetTrackCount);
        for (float r : HandResult)
            count = std::trunc(count + SettledUnits * r);
        BetTrackCount = count;
    }
    const float ceiling = TrackByte(Settings, track::BetCeiling);
    if (BetTrackCount >= ceiling) {
        BetTrackCount = 0;
        ResetVariables(3);
        QuickLook(Ctl::Q4, "Reset at bet tracking point.");
    }
    if (std::trunc(BetTrackCount + BetUnits) > ceiling) {
        QuickLook(Ctl::Q4, "Adjusted bet for bet tracking point.");
        BetUnits = std::max(ceiling - BetTrackCount, 1.0f);
        CurrentBet = BetUnits * UnitSize;
    }
}

void Table::TrackWinLoss() {
    WLShoeReset = false;
    LastWinLossCount = WinLossCount;
    const int resetShoes = TrackByte(Settings, track::WLReset);
    if (TrackByte(Settings, track::WLResetOn) != 0 && resetShoes == ShoeCount) {
        ResetVariables(3);
        if (!GraphicsOn()) return;
        if (QuickLookArmed != 0) {
            char text[48];
            std::snprintf(text, sizeof text, "Reset for %d shoe count.", resetShoes);
            view.SetCaption(Ctl::Q2, text);
        }
        WLShoeReset = true;
        view.ProcessMessages();
        return;
    }
    if (WinLossCount < -10 || WinLossCount > 10) return;
    const int action = TrackByte(Settings, track::WLAction + WinLossCount);
    const float units = TrackByte(Settings, track::WLUnits + WinLossCount);
    WLChoices(action, units);
    if (QuickLookArmed != 0 && SeeWL(action, Ctl::Q4, units)) {
        char text[48];
        std::snprintf(text, sizeof text, "at %d win/loss tracking pt", LastWinLossCount);
        view.SetCaption(Ctl::Q5, text);
    }
    if (action == 6) ShowGraphicsText(Ctl::test8, "reset");
}

} // namespace qv
