// Bet tracking and win/loss tracking.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "betting/Records.h"
#include "betting/WLChoices.h"
#include "engine/Table.h"

namespace qv {

void Betting::TrackBets(const std::array<float, 4>& results) {
    // Single precision throughout: the sums, the reset point and the cap.
    float count = s_.BetTrackCount;
    if (!rules_.roundOff) {
        for (float r : results)
            count += s_.SettledUnits * r;
    } else {
        count = std::trunc(count);
        for (float r : results)
            count = std::trunc(count + s_.SettledUnits * r);
    }
    s_.BetTrackCount = count;
    const auto ceiling = static_cast<float>(rules_.betCeiling);
    if (s_.BetTrackCount >= ceiling) {
        s_.BetTrackCount = 0;
        ResetVariables(3);
        QuickLook(Ctl::Q4, "Reset at bet tracking point.");
    }
    if (std::trunc(s_.BetTrackCount + s_.BetUnits) > ceiling) {
        QuickLook(Ctl::Q4, "Adjusted bet for bet tracking point.");
        s_.BetUnits = std::max(ceiling - s_.BetTrackCount, 1.0f);
        s_.CurrentBet = s_.BetUnits * s_.UnitSize;
    }
}

void Betting::TrackWinLoss() {
    s_.WLShoeReset = false;
    s_.LastWinLossCount = s_.WinLossCount;
    const int resetShoes = rules_.wlReset;
    if (rules_.wlResetOn && static_cast<std::uint64_t>(resetShoes) == table_.ShoesBegun()) {
        ResetVariables(3);
        if (!table_.GraphicsOn()) return;
        if (table_.QuickLookOn()) {
            char text[48];
            std::snprintf(text, sizeof text, "Reset for %d shoe count.", resetShoes);
            view_.SetCaption(Ctl::Q2, text);
        }
        s_.WLShoeReset = true;
        view_.ProcessMessages();
        return;
    }
    // Only counts of -10..+10 have an entry.
    if (s_.WinLossCount < -10 || s_.WinLossCount > 10) return;
    const int c = static_cast<int>(s_.WinLossCount);
    const int action = rules_.wlAction[static_cast<std::size_t>(c + 10)];
    const float units = rules_.wlUnits[static_cast<std::size_t>(c + 10)];
    WLChoices(action, units);
    if (table_.QuickLookOn() && SeeWL(action, Ctl::Q4, units)) {
        char text[48];
        std::snprintf(text, sizeof text, "at %lld win/loss tracking pt",
                      static_cast<long long>(s_.LastWinLossCount));
        view_.SetCaption(Ctl::Q5, text);
    }
    if (action == 6) table_.ShowGraphicsText(Ctl::test8, "reset");
}

} // namespace qv
