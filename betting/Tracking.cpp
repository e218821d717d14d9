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
        double count = std::trunc(BetTrackCount);
        for (float r : HandResult)
            count = std::trunc(count + SettledUnits * r);
        BetTrackCount = count;
    }
    const double ceiling = TrackByte(Settings, track::BetCeiling);
    if (BetTrackCount >= ceiling) {
        BetTrackCount = 0;
        ResetVariables(3);
        QuickLook(Ctl::Q4, "Reset at bet tracking point.");
    }
    if (std::trunc(BetTrackCount + BetUnits) > ceiling) {
        QuickLook(Ctl::Q4, "Adjusted bet for bet tracking point.");
        BetUnits = static_cast<float>(std::max(ceiling - BetTrackCount, 1.0));
        CurrentBet = BetUnits * UnitSize;
    }
}

void Table::TrackWinLoss() {
    WLShoeReset = false;
    LastWinLossCount = WinLossCount;
    const int resetShoes = TrackByte(Settings, track::WLReset);
    if (TrackByte(Settings, track::WLResetOn) != 0 &&
        static_cast<std::uint64_t>(resetShoes) == ShoeCount) {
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
    // Only counts of -10..+10 have an entry.
    if (WinLossCount < -10 || WinLossCount > 10) return;
    const int c = static_cast<int>(WinLossCount);
    const int action = TrackByte(Settings, track::WLAction + c);
    const float units = TrackByte(Settings, track::WLUnits + c);
    WLChoices(action, units);
    if (QuickLookArmed != 0 && SeeWL(action, Ctl::Q4, units)) {
        char text[48];
        std::snprintf(text, sizeof text, "at %lld win/loss tracking pt",
                      static_cast<long long>(LastWinLossCount));
        view.SetCaption(Ctl::Q5, text);
    }
    if (action == 6) ShowGraphicsText(Ctl::test8, "reset");
}

} // namespace qv
