// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settling player 1's rows in money, and the counts that walk the progression. Defined here,
// inline, because it runs on every deal: the table's deal inlines it, in every program.

#include <algorithm>
#include <bit>
#include <cmath>

#include "betting/Betting.h"
#include "betting/WinLossStep.h"
#include "engine/Counter.h"
#include "engine/DealOutcome.h"

namespace qv {

inline float Betting::HeldWithinLimits(float size) const {
    const float high = rules_->betHigh;
    return size > high ? high : std::max(size, rules_->betLow);
}

inline float Betting::CheckLimits(float bet) const {
    if (!clampBet_) return bet;
    // A bet below zero is held by its size and keeps its sign.
    if (bet < 0) [[unlikely]]
        return -HeldWithinLimits(-bet);
    return HeldWithinLimits(bet);
}

inline signed char Betting::TrackWinnings(const std::array<float, 4>& results, int rows) const {
    const BettingRules& rules = *rules_;
    if (rows == 1) [[likely]] {
        const float h = results[0];
        int r = h > 0 ? 1 : h < 0 ? -1 : 0;
        if (rules.anyTwice) [[unlikely]] {
            if (h == 1.5f && rules.blackjackTwice) r += 1;
            if (h == 2.0f && rules.doubleWinTwice) r += 1;
            if (h == -2.0f && rules.doubleLossTwice) r -= 1;
        }
        return static_cast<signed char>(r);
    }
    const float s = results[0] + results[1] + results[2] + results[3];
    if (s > 1.0f) return rules.splitWinTwice ? 2 : 1;
    if (s < -1.0f) return rules.splitLossTwice ? -2 : -1;
    return static_cast<signed char>(std::trunc(s));
}

inline void Betting::NextBet() {
    const float unit = s_.UnitSize;
    const float bet = CheckLimits(s_.BetUnits * unit);
    s_.CurrentBet = bet;
    // With a unit of 0 dollars there are no units to carry the bet back into.
    // The division may round a bet of 255 units just past 255: units stay within 0..255.
    if (unit != 0) s_.BetUnits = std::min(std::max(bet / unit, 0.0f), 255.0f);
}

// The money of a deal: each row's result in bets at the bet, and the bets into the total
// wagered, a doubled row twice.
inline void Betting::PayRows(const std::array<float, 4>& results, int rows, float bet) {
    for (int r = 0; r < rows; ++r) {
        const float result = results[static_cast<std::size_t>(r)];
        s_.BankRoll += bet * result;
        const float size = std::fabs(result);
        const float units = size < 2.0f ? 1.0f : std::trunc(size);
        s_.TotalWagered += static_cast<double>(units * bet);
    }
}

// The next bet of flat bets, and whether it will stay as it is.
inline void Betting::SteadyNextBet() {
    const auto units = std::bit_cast<std::uint32_t>(s_.BetUnits);
    const auto current = std::bit_cast<std::uint32_t>(s_.CurrentBet);
    NextBet();
    // Nothing but this moves the bet of flat bets: once it comes out as it went in, it comes
    // out so every time.
    steadyBet_ = std::bit_cast<std::uint32_t>(s_.BetUnits) == units &&
                 std::bit_cast<std::uint32_t>(s_.CurrentBet) == current;
}

// A deal of flat bets: the counts and the streaks, and the bet, which stays as it is once it
// has settled.
inline void Betting::SettleFlat(signed char count, DealOutcome& outcome) {
    outcome.counted = 0;
    if (count > 0) {
        outcome.counted = CountedUp(s_.WinCount);
        CountUp(s_.WinStreak);
        if (count > 1) [[unlikely]]
            CountUp(s_.WinStreak);
        s_.LossStreak = 0;
    } else if (count < 0) {
        outcome.counted = -static_cast<signed char>(CountedUp(s_.LossCount));
        CountUp(s_.LossStreak);
        if (count < -1) [[unlikely]]
            CountUp(s_.LossStreak);
        s_.WinStreak = 0;
    }
    if (!steadyBet_) [[unlikely]]
        SteadyNextBet();
}

// A deal of a progression of the streak tables alone. Of the whole settlement only this has
// anything to do under such settings: a deal counts once at the most, no step ends a
// sequence, no table but the streak tables has a step, nothing is tracked or limited, and no
// one listens for news.
inline void Betting::SettleStreaks(signed char count, DealOutcome& outcome) {
    clampBet_ = true;
    if (count > 0) {
        outcome.counted = static_cast<signed char>(CountedUp(s_.WinCount));
        CountUp(s_.WinStreak);
        s_.LossStreak = 0;
    } else if (count < 0) {
        outcome.counted = -static_cast<signed char>(CountedUp(s_.LossCount));
        CountUp(s_.LossStreak);
        s_.WinStreak = 0;
    } else {
        outcome.counted = 0;
    }
    if (count != 0 && s_.ProgOn && !TakeStreakStep(false)) TakeDefaultStep(false);
    NextBet();
}

inline void Betting::Settle(const std::array<float, 4>& results, int rows, BetNews& news,
                            DealOutcome& outcome) {
    Listen(news);
    const float bet = s_.CurrentBet;
    const double before = s_.BankRoll;
    outcome.bet = bet;
    outcome.events = {};
    PayRows(results, rows, bet);
    outcome.change = s_.BankRoll - before;
    const signed char count = TrackWinnings(results, rows);
    // The news of figures and the quick look is in the whole settlement alone.
    const SettlePlan plan = news.Listened() ? SettlePlan::Steps : rules_->plan;
    if (plan == SettlePlan::Streaks)
        SettleStreaks(count, outcome);
    else if (plan == SettlePlan::Flat)
        SettleFlat(count, outcome);
    else
        SettleSteps(count, results, outcome);
}

} // namespace qv
