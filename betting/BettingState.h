// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Player 1's money and the state of the progression and the trackings: what the betting part
// keeps between deals. Its owner changes it only through the operations of Betting; everyone
// may read it.
//
// The first group is the betting state proper: the next bets depend on it and on the test's
// settings alone. The second holds figures of the test that no bet depends on. A betting
// state is a plain value, cheap to copy and to compare.

#include <cstdint>

namespace qv {

struct BettingState {
    // --- what the next bets depend on ---
    double BankRoll = 0;
    float UnitSize = 0;
    float UnitPercent = 0; // the unit as a share of the bankroll; 0 for a unit in dollars
    float BetUnits = 0;
    float CurrentBet = 0;
    // The counts of deals and sequences (engine/Counter.h). A streak is signed: a reset
    // between the pending second count and its taking back leaves it at -1.
    std::int64_t WinStreak = 0;
    std::int64_t LossStreak = 0;
    std::uint64_t SeqWins = 0;
    std::uint64_t SeqLosses = 0;
    std::uint64_t WinProgCount = 0;
    std::uint64_t LoseProgCount = 0;
    std::int64_t WinLossCount = 0;
    // Units won minus units lost, in single precision as the user's own arithmetic goes:
    // three wins of 10/3 units reach a reset point of 10. Past 16 million units a unit no
    // longer moves it; the count then stays where it is, which harms nothing.
    float BetTrackCount = 0;
    double UpperLimit = 0;
    double LowerLimit = 0;
    std::uint64_t ShoeCount = 0; // shoes the table began since the last reset
    bool SeqEnded = false;       // the last step ended a sequence
    bool ProgOn = false;
    bool WLOn = false;
    bool BTOn = false;
    bool TypedBets = false; // Normal Play: the player types each bet
    float TypedBet = 0;     // the bet the typed-bet box shows

    // --- figures of the test ---
    double StartBankRoll = 0;
    double TotalWagered = 0;
    std::uint64_t WinCount = 0;
    std::uint64_t LossCount = 0;
    std::int64_t LastWinLossCount = 0;
    bool WLShoeReset = false; // the win/loss count was reset for the shoes in the last deal
    // What is left of the deal's count once it has been walked: 0 after every settlement.
    signed char NetWins = 0;

    bool operator==(const BettingState&) const = default;
};

} // namespace qv
