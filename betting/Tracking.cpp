// SPDX-License-Identifier: GPL-3.0-or-later
// Bet tracking and win/loss tracking.

#include <algorithm>
#include <cmath>

#include "betting/Settle.h"

namespace qv {

// Sums settledUnits_ times each of the four results into the count; at the ceiling the count and
// the progression counts start again, and the next bet is cut so the count plus the bet stays
// within the ceiling.
void Betting::TrackBets(const std::array<float, 4>& results) {
    // Single precision throughout: the sums, the reset point and the cap.
    float count = s_.BetTrackCount;
    if (!rules_->roundOff) {
        for (float r : results)
            count += settledUnits_ * r;
    } else {
        // With round-off the count drops its fraction before and after each row: 2.7 plus 1.5
        // gives 2 + 1.5 = 3.5, then 3.
        count = std::trunc(count);
        for (float r : results)
            count = std::trunc(count + settledUnits_ * r);
    }
    s_.BetTrackCount = count;
    const float ceiling = rules_->betCeiling;
    if (s_.BetTrackCount >= ceiling) {
        s_.BetTrackCount = 0;
        Reset(3);
        QuickLook(BetNewsKind::BetTrackReset);
    }
    // With a ceiling of 10, a count of 7 and 5 units, 12 exceeds 10, so the bet becomes 3 units;
    // it is never cut below one unit.
    if (std::trunc(s_.BetTrackCount + s_.BetUnits) > ceiling) {
        QuickLook(BetNewsKind::BetTrackCap);
        s_.BetUnits = std::max(ceiling - s_.BetTrackCount, 1.0f);
        s_.CurrentBet = s_.BetUnits * s_.UnitSize;
    }
}

void Betting::TrackWinLoss() {
    s_.WLShoeReset = false;
    s_.LastWinLossCount = s_.WinLossCount;
    const int resetShoes = rules_->wlReset;
    // Resets only when the shoe count equals the setting exactly, not on later shoes.
    if (rules_->wlResetOn && static_cast<std::uint64_t>(resetShoes) == s_.ShoeCount) {
        Reset(3);
        if (!FiguresShown()) return;
        QuickLook(BetNewsKind::WinLossShoesReset, static_cast<std::uint64_t>(resetShoes));
        s_.WLShoeReset = true;
        news_->Add(BetNewsKind::LetMessagesRun);
        return;
    }
    // Only counts of -10..+10 have an entry.
    if (s_.WinLossCount < -10 || s_.WinLossCount > 10) return;
    // Counts -10..+10 map to entries 0..20.
    const BetStep step = rules_->winLossSteps[static_cast<std::size_t>(s_.WinLossCount + 10)];
    WLChoices(step.action, step.units);
    if (QuickLookOpen()) {
        NewsOfStep(step.action, step.units, true);
        if (step.action != 0 && step.action <= 6)
            news_->Add(BetNewsKind::WinLossPoint, static_cast<std::uint64_t>(s_.LastWinLossCount));
    }
    if (step.action == 6) Figure(BetNewsKind::ResetWord);
}

} // namespace qv
