// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both ways of following a session's states share: the settlement of one deal by the
// betting part as the table makes it, the floor, and the sessions that have ended.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "SessionDistribution.h"
#include "betting/BankrollFloor.h"
#include "betting/Settle.h"
#include "engine/DealOutcome.h"

namespace qv::exact {

// The bankroll cannot cover the next bet: the session ends before the deal.
inline bool AtTheFloor(double bankroll, float nextBet) {
    return !CanCoverBet(bankroll, nextBet);
}

inline std::string TooManyStates(std::size_t most) {
    return "more than " + std::to_string(most) + " betting states at once";
}

// Settles one deal's outcome as the table does: the betting part's settlement, then a new
// shoe when every deal begins one, unless a reset of the betting restarted the shoe already.
inline void SettleAsTheTable(Betting& betting, const SettledOutcome& o, bool newShoeEachDeal,
                             BetNews& news, DealOutcome& outcome) {
    news.Clear();
    news.graphics = news.quickLook = false;
    betting.Settle(o.rows, o.rowsInPlay, news, outcome);
    const bool restarted = std::any_of(news.begin(), news.end(), [](const BetNewsItem& i) {
        return i.kind == BetNewsKind::RestartShoe;
    });
    if (newShoeEachDeal && !restarted) betting.ShoeBegun();
}

// A sum of many small chances, each added with the rounding of the last carried to the next
// (Neumaier's summation): millions of additions stay within a few roundings of the exact sum.
class CarefulSum {
public:
    void Add(double x) {
        const double t = sum_ + x;
        carry_ += std::fabs(sum_) >= std::fabs(x) ? (sum_ - t) + x : (x - t) + sum_;
        sum_ = t;
    }
    double Value() const { return sum_ + carry_; }

private:
    double sum_ = 0;
    double carry_ = 0;
};

// The chances of each way of ending, added up with care.
struct EndSums {
    CarefulSum floor, lowerStop, upperStop, dealLimit;
};

// The sessions that have ended: how, at which bankroll, and their total bet.
class EndedSessions {
public:
    // Bankrolls on a grid of that step are kept by grid index, the others by value.
    explicit EndedSessions(double gridStep = 0) : step_(gridStep) {}

    void Add(CarefulSum EndSums::*end, double bankroll, double p, double betWeight) {
        Count(end, p, betWeight);
        byValue_[bankroll] += p;
    }
    // A bankroll of grid index i.
    void AddOnGrid(CarefulSum EndSums::*end, std::int64_t i, double p, double betWeight) {
        Count(end, p, betWeight);
        if (byIndex_.empty() || i < first_ || i >= first_ + Size()) Cover(i);
        byIndex_[static_cast<std::size_t>(i - first_)] += p;
    }
    SessionEnds Ends() const {
        return {ends_.floor.Value(), ends_.lowerStop.Value(), ends_.upperStop.Value(),
                ends_.dealLimit.Value()};
    }
    // Fills the ends, the final bankroll, its mean and the mean total bet.
    void Finish(SessionDistribution& out) const;

private:
    void Count(CarefulSum EndSums::*end, double p, double betWeight) {
        (ends_.*end).Add(p);
        betWeight_.Add(betWeight);
    }
    std::int64_t Size() const { return static_cast<std::int64_t>(byIndex_.size()); }
    void Cover(std::int64_t i);

    double step_;
    EndSums ends_;
    std::unordered_map<double, double> byValue_;
    std::vector<double> byIndex_;
    std::int64_t first_ = 0;
    CarefulSum betWeight_;
};

inline void EndedSessions::Cover(std::int64_t i) {
    if (byIndex_.empty()) {
        first_ = i;
        byIndex_.assign(1, 0.0);
        return;
    }
    if (i < first_) {
        byIndex_.insert(byIndex_.begin(), static_cast<std::size_t>(first_ - i), 0.0);
        first_ = i;
    } else {
        byIndex_.resize(static_cast<std::size_t>(i - first_ + 1), 0.0);
    }
}

inline void EndedSessions::Finish(SessionDistribution& out) const {
    out.ends = Ends();
    for (const auto& [bankroll, p] : byValue_)
        out.finalBankroll[bankroll] += p;
    for (std::size_t j = 0; j < byIndex_.size(); ++j)
        if (byIndex_[j] != 0)
            out.finalBankroll[static_cast<double>(first_ + static_cast<std::int64_t>(j)) * step_] +=
                byIndex_[j];
    CarefulSum mean;
    for (const auto& [bankroll, p] : out.finalBankroll)
        mean.Add(bankroll * p);
    out.meanFinalBankroll = mean.Value();
    out.meanTotalBet = betWeight_.Value();
}

} // namespace qv::exact
