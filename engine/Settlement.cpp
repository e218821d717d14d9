// Settling player 1's rows in money and handing the deal to the betting engine.

#include <algorithm>
#include <cmath>

#include "engine/Table.h"

namespace qv {

void Table::CountNetWins() {
    LookAhead = true;
    while (NetWins != 0) {
        if (NetWins > 0) {
            CountUp(WinStreak);
            LossStreak = 0;
            NetWins -= 1;
            CountUp(SeqWins);
        } else {
            CountUp(LossStreak);
            WinStreak = 0;
            NetWins += 1;
            CountUp(SeqLosses);
        }
        if (ProgOn) {
            if (NetWins != 0) WinLossAction();
            if (LookAhead) WinLossAction();
            if (GraphicsOn()) {
                view.SetNumber(Ctl::test5, static_cast<double>(WinProgCount));
                view.SetNumber(Ctl::test6, static_cast<double>(LoseProgCount));
            }
            if (SeqEnded) WinLossProgAction();
        }
        if (WLOn) {
            WinLossCount = CountDifference(SeqWins, SeqLosses);
            TrackWinLoss();
        }
    }
}

void Table::AdjustWinnings() {
    const float bet = CurrentBet;
    const double before = BankRoll;
    const auto winsBefore = WinCount;
    const auto lossesBefore = LossCount;
    Outcome.bet = bet;
    Outcome.stop = StopLimit::None;
    Outcome.upperResets = Outcome.lowerResets = 0;
    // Player 1's rows in use come first; the others hold no result and no bet.
    int rows = 1;
    if (CardTable[FirstHandRow(1)] != 0) [[unlikely]]
        for (int hand = 1; hand < kHandRows; ++hand)
            rows += CardTable[FirstHandRow(hand)] != 0;
    // The money moves and the bets count into the total wagered: a doubled row twice.
    for (int r = 0; r < rows; ++r) {
        if (HandResult[r] == 1.5f && !quietView_) view.ProcessMessages();
        BankRoll += bet * HandResult[r];
        const int units = std::max(static_cast<int>(std::fabs(HandResult[r])), 1);
        TotalWagered += static_cast<double>(static_cast<float>(units) * bet);
    }
    Outcome.change = BankRoll - before;
    if (Settings[game::ULGroup] == 1 && BankRoll >= UpperLimit) StopAtLimit(StopLimit::Upper);
    if (Settings[game::LLGroup] == 1 && BankRoll <= LowerLimit) StopAtLimit(StopLimit::Lower);

    NetWins = TrackWinnings();
    ClampBet = true;
    // The bet in units, for bet tracking.
    if (BTOn) SettledUnits = UnitSize != 0 ? CurrentBet / UnitSize : 0;
    if (UnitPercent != 0) CheckPercent();
    if (NetWins > 0) CountUp(WinCount);
    if (NetWins < 0) CountUp(LossCount);
    CountNetWins();
    // A progression step may take back the win or loss just counted.
    Outcome.counted = WinCount > winsBefore ? 1 : LossCount > lossesBefore ? -1 : 0;

    if (BTOn) {
        TrackBets();
        if (GraphicsOn()) view.SetNumber(Ctl::test8, BetTrackCount);
    }
    LimitResets();

    CurrentBet = CheckLimits(BetUnits * UnitSize);
    // With a unit of 0 dollars there are no units to carry the bet back into.
    // The division may round a bet of 255 units just past 255: units stay within 0..255.
    if (UnitSize != 0) BetUnits = std::clamp(CurrentBet / UnitSize, 0.0f, 255.0f);
    if (GraphicsOn()) view.SetNumber(Ctl::Label1, CurrentBet);
    Outcome.rows = HandResult;
    HandResult.fill(0.0f);
}

} // namespace qv
