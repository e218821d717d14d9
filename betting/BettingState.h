#pragma once
// Player 1's money and the state of the progression and the trackings: what the betting
// part of a table keeps between deals. Its owner changes it only through the operations of
// Betting; everyone may read it.

#include <cstdint>

namespace qv {

struct BettingState {
    double BankRoll = 0;
    double StartBankRoll = 0;
    double TotalWagered = 0;
    float UnitSize = 0;
    float UnitPercent = 0;
    float BetUnits = 0;
    float CurrentBet = 0;
    float SettledUnits = 0; // the settled bet in units, kept while bet tracking is on
    signed char NetWins = 0;
    // The counts of deals and sequences (engine/Counter.h). A streak is signed: a reset
    // between the pending second count and its taking back leaves it at -1.
    std::uint64_t WinCount = 0;
    std::uint64_t LossCount = 0;
    std::int64_t WinStreak = 0;
    std::int64_t LossStreak = 0;
    std::uint64_t SeqWins = 0;
    std::uint64_t SeqLosses = 0;
    std::uint64_t WinProgCount = 0;
    std::uint64_t LoseProgCount = 0;
    bool SeqEnded = false;
    bool ClampBet = true;
    bool LookAhead = false;
    bool ProgOn = false;
    bool WLOn = false;
    bool BTOn = false;
    std::int64_t WinLossCount = 0;
    std::int64_t LastWinLossCount = 0;
    // Units won minus units lost, in single precision as the user's own arithmetic goes:
    // three wins of 10/3 units reach a reset point of 10. Past 16 million units a unit no
    // longer moves it; the count then stays where it is, which harms nothing.
    float BetTrackCount = 0;
    bool WLShoeReset = false;
    double UpperLimit = 0;
    double LowerLimit = 0;
    int UpperLimitStep = 0;
    int LowerLimitStep = 0;
};

} // namespace qv
