// Settling player 1's rows in money, and the counts that walk the progression.

#include <algorithm>
#include <bit>
#include <cmath>

#include "betting/Betting.h"
#include "betting/WinLossStep.h"
#include "engine/Counter.h"
#include "engine/Table.h"

namespace qv {

void Betting::CountNetWins() {
    s_.LookAhead = true;
    while (s_.NetWins != 0) {
        if (s_.NetWins > 0) {
            CountUp(s_.WinStreak);
            s_.LossStreak = 0;
            s_.NetWins -= 1;
            CountUp(s_.SeqWins);
        } else {
            CountUp(s_.LossStreak);
            s_.WinStreak = 0;
            s_.NetWins += 1;
            CountUp(s_.SeqLosses);
        }
        if (s_.ProgOn) {
            if (s_.NetWins != 0) WinLossAction();
            if (s_.LookAhead) WinLossAction();
            if (table_.GraphicsOn()) {
                view_.SetNumber(Ctl::test5, static_cast<double>(s_.WinProgCount));
                view_.SetNumber(Ctl::test6, static_cast<double>(s_.LoseProgCount));
            }
            if (s_.SeqEnded) WinLossProgAction();
        }
        if (s_.WLOn) {
            s_.WinLossCount = CountDifference(s_.SeqWins, s_.SeqLosses);
            TrackWinLoss();
        }
    }
}
void Betting::Settle(const std::array<float, 4>& results, int rows, DealOutcome& outcome) {
    const float bet = s_.CurrentBet;
    const double before = s_.BankRoll;
    const auto winsBefore = s_.WinCount;
    const auto lossesBefore = s_.LossCount;
    outcome.bet = bet;
    outcome.events = {};
    // The money moves and the bets count into the total wagered: a doubled row twice.
    for (int r = 0; r < rows; ++r) {
        const float result = results[static_cast<std::size_t>(r)];
        s_.BankRoll += bet * result;
        const float size = std::fabs(result);
        const float units = size < 2.0f ? 1.0f : std::trunc(size);
        s_.TotalWagered += static_cast<double>(units * bet);
    }
    outcome.change = s_.BankRoll - before;
    if (rules_.bankrollLimits) StopAtLimits();

    s_.NetWins = TrackWinnings(results, rows);
    s_.ClampBet = true;
    // The bet in units, for bet tracking.
    if (s_.BTOn) s_.SettledUnits = s_.UnitSize != 0 ? s_.CurrentBet / s_.UnitSize : 0;
    // UnitPercent != 0, tested on its bits: both zeros have none but the sign.
    if ((std::bit_cast<std::uint32_t>(s_.UnitPercent) << 1) != 0) CheckPercent();
    if (s_.NetWins > 0) CountUp(s_.WinCount);
    if (s_.NetWins < 0) CountUp(s_.LossCount);
    CountNetWins();
    // A progression step may take back the win or loss just counted.
    outcome.counted = s_.WinCount > winsBefore ? 1 : s_.LossCount > lossesBefore ? -1 : 0;

    if (s_.BTOn) {
        TrackBets(results);
        if (table_.GraphicsOn()) view_.SetNumber(Ctl::test8, s_.BetTrackCount);
    }
    if (rules_.bankrollLimits) LimitResets(outcome);

    s_.CurrentBet = CheckLimits(s_.BetUnits * s_.UnitSize);
    // With a unit of 0 dollars there are no units to carry the bet back into.
    // The division may round a bet of 255 units just past 255: units stay within 0..255.
    if (s_.UnitSize != 0) s_.BetUnits = std::clamp(s_.CurrentBet / s_.UnitSize, 0.0f, 255.0f);
    if (table_.GraphicsOn()) view_.SetNumber(Ctl::Label1, s_.CurrentBet);
}

} // namespace qv
