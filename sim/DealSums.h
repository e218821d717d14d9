// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sums a session keeps over its deals, read from each deal's outcome, and written into
// the session's record at its end.

#include <algorithm>
#include <cstdint>

#include "Hashing.h"
#include "SessionRecord.h"
#include "Statistics.h"
#include "engine/DealOutcome.h"

namespace qv::sim {

class DealSums {
public:
    explicit DealSums(double startBankroll) : peaks_(startBankroll) {}

    void Add(const DealOutcome& deal, double bankRoll) {
        sumSquares_ += deal.change * deal.change;
        const auto& rows = deal.rows;
        // Row results are whole and half bets: their float sum is exact.
        const double flat = rows[0] + rows[1] + rows[2] + rows[3];
        flatResult_ += flat;
        flatSquares_ += flat * flat;
        // The spread of the bankroll's changes about the session's mean, by Welford's update.
        const double n = static_cast<double>(++deals_);
        const double dChange = deal.change - changeMean_;
        changeMean_ += dChange / n;
        changeSpread_ += dChange * (deal.change - changeMean_);
        largestBet_ = std::max(largestBet_, deal.bet);
        if (deal.counted > 0) {
            ++wins_;
            streaks_.Won();
        } else if (deal.counted < 0) {
            ++losses_;
            streaks_.Lost();
        }
        if (deal.events.Any()) [[unlikely]]
            AddEvents(deal.events);
        peaks_.Add(bankRoll);
        AddSettlement(signature_, rows, bankRoll);
    }

    // Everything but the session's identity, deal count and bankrolls.
    void Fill(SessionRecord& r) const {
        r.sumSquares = sumSquares_;
        r.flatResult = flatResult_;
        r.flatSquares = flatSquares_;
        r.changeSpread = changeSpread_;
        // One-bet results are quarters' multiples at most 8, so their sum and sum of squares
        // are exact: the spread taken from them is too, without an update each deal.
        const double n = static_cast<double>(deals_);
        r.flatSpread = deals_ ? std::max(0.0, flatSquares_ - flatResult_ * flatResult_ / n) : 0;
        r.wins = wins_;
        r.losses = losses_;
        r.longestWinStreak = streaks_.LongestWin();
        r.longestLossStreak = streaks_.LongestLoss();
        r.largestBet = static_cast<double>(largestBet_);
        r.peakBankroll = peaks_.Peak();
        r.lowestBankroll = peaks_.Lowest();
        r.deepestDrawdown = peaks_.DeepestDrawdown();
        r.stop = stop_;
        r.upperResets = upperResets_;
        r.lowerResets = lowerResets_;
        r.signature = signature_.Value();
    }

private:
    void AddEvents(const DealEvents& events) {
        upperResets_ += events.upperResets;
        lowerResets_ += events.lowerResets;
        if (events.stop != StopLimit::None)
            stop_ = events.stop == StopLimit::Upper ? StopKind::Upper : StopKind::Lower;
    }

    double sumSquares_ = 0;
    double flatResult_ = 0;
    double flatSquares_ = 0;
    std::uint64_t deals_ = 0;
    double changeMean_ = 0;
    double changeSpread_ = 0;
    std::uint64_t wins_ = 0;
    std::uint64_t losses_ = 0;
    std::uint64_t upperResets_ = 0;
    std::uint64_t lowerResets_ = 0;
    float largestBet_ = 0;
    StopKind stop_ = StopKind::None;
    StreakTracker streaks_;
    PeakTracker peaks_;
    Fnv1a64 signature_;
};

} // namespace qv::sim
