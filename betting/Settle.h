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

inline void Betting::Listen(BetNews& news) {
    news_ = &news;
    graphics_ = news.graphics;
    quickLook_ = news.quickLook;
}

inline float Betting::CheckLimits(float bet) const {
    if (!clampBet_) return bet;
    const float high = rules_->betHigh;
    const float low = rules_->betLow;
    const float magnitude = bet < 0 ? -bet : bet;
    float held = magnitude;
    if (magnitude > high)
        held = high;
    else if (magnitude < low)
        held = low;
    return bet < 0 ? -held : held;
}

inline signed char Betting::TrackWinnings(const std::array<float, 4>& results, int rows) const {
    const BettingRules& rules = *rules_;
    if (rows == 1) {
        const float h = results[0];
        int r = (h > 0) - (h < 0);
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
    s_.CurrentBet = CheckLimits(s_.BetUnits * s_.UnitSize);
    // With a unit of 0 dollars there are no units to carry the bet back into.
    // The division may round a bet of 255 units just past 255: units stay within 0..255.
    if (s_.UnitSize != 0) s_.BetUnits = std::clamp(s_.CurrentBet / s_.UnitSize, 0.0f, 255.0f);
    Figure(BetNewsKind::NextBet, s_.CurrentBet);
}

// A deal of flat bets: the money, the counts and the streaks, and the bet, which stays as it
// is once it has settled.
inline void Betting::SettleFlat(const std::array<float, 4>& results, int rows,
                                DealOutcome& outcome) {
    signed char count;
    if (rows == 1 && !rules_->anyTwice) [[likely]] {
        const float h = results[0];
        count = h > 0 ? 1 : h < 0 ? -1 : 0;
    } else {
        count = TrackWinnings(results, rows);
    }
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
    if (!steadyBet_) [[unlikely]] {
        const auto units = std::bit_cast<std::uint32_t>(s_.BetUnits);
        const auto current = std::bit_cast<std::uint32_t>(s_.CurrentBet);
        NextBet();
        // Nothing but this moves the bet of flat bets: once it comes out as it went in, it
        // comes out so every time.
        steadyBet_ = std::bit_cast<std::uint32_t>(s_.BetUnits) == units &&
                     std::bit_cast<std::uint32_t>(s_.CurrentBet) == current;
    } else if (graphics_) [[unlikely]] {
        Figure(BetNewsKind::NextBet, s_.CurrentBet);
    }
}

inline void Betting::CountNetWins() {
    const bool sequences = rules_->countsSequences;
    lookAhead_ = true;
    while (s_.NetWins != 0) {
        if (s_.NetWins > 0) {
            CountUp(s_.WinStreak);
            s_.LossStreak = 0;
            s_.NetWins -= 1;
            if (sequences) CountUp(s_.SeqWins);
        } else {
            CountUp(s_.LossStreak);
            s_.WinStreak = 0;
            s_.NetWins += 1;
            if (sequences) CountUp(s_.SeqLosses);
        }
        if (s_.ProgOn) {
            if (s_.NetWins != 0) WinLossAction();
            if (lookAhead_) WinLossAction();
            if (graphics_) [[unlikely]]
                news_->Add(BetNewsKind::ProgressionCounts, s_.WinProgCount, s_.LoseProgCount);
            if (seqEnded_) WinLossProgAction();
        }
        if (s_.WLOn) {
            s_.WinLossCount = CountDifference(s_.SeqWins, s_.SeqLosses);
            TrackWinLoss();
        }
    }
}

inline void Betting::SettleSteps(signed char count, const std::array<float, 4>& results,
                                 DealOutcome& outcome) {
    if (rules_->bankrollLimits) StopAtLimits(outcome);
    s_.NetWins = count;
    clampBet_ = true;
    // The bet in units, for bet tracking.
    if (s_.BTOn) settledUnits_ = s_.UnitSize != 0 ? s_.CurrentBet / s_.UnitSize : 0;
    // UnitPercent != 0, tested on its bits: both zeros have none but the sign.
    if ((std::bit_cast<std::uint32_t>(s_.UnitPercent) << 1) != 0) CheckPercent();
    const auto winsBefore = s_.WinCount;
    const auto lossesBefore = s_.LossCount;
    if (count > 0) CountUp(s_.WinCount);
    if (count < 0) CountUp(s_.LossCount);
    CountNetWins();
    // A progression step may take back the win or loss just counted.
    outcome.counted = s_.WinCount > winsBefore ? 1 : s_.LossCount > lossesBefore ? -1 : 0;
    if (s_.BTOn) {
        TrackBets(results);
        Figure(BetNewsKind::TrackCount, s_.BetTrackCount);
    }
    if (rules_->bankrollLimits) LimitResets(outcome);
}

inline void Betting::Settle(const std::array<float, 4>& results, int rows, BetNews& news,
                            DealOutcome& outcome) {
    Listen(news);
    const float bet = s_.CurrentBet;
    const double before = s_.BankRoll;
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
    if (rules_->flatBets) {
        SettleFlat(results, rows, outcome);
        return;
    }
    SettleSteps(TrackWinnings(results, rows), results, outcome);
    NextBet();
}

} // namespace qv
