// SPDX-License-Identifier: GPL-3.0-or-later
#include "BankrollColumns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "SessionEnding.h"
#include "betting/AlikeState.h"
#include "betting/StopLimits.h"

namespace qv::exact {

namespace {

// The grid steps tried, in dollars: coarse first, for short columns.
constexpr std::array<double, 4> kGridSteps = {5.0, 1.0, 0.5, 0.125};

// The sessions of one state but the bankroll, by bankroll: entry i is the bankroll
// (first + i) * step.
struct Column {
    std::int64_t first = 0;
    std::vector<double> p;         // probability
    std::vector<double> betWeight; // probability times the expected total bet

    std::int64_t End() const { return first + static_cast<std::int64_t>(p.size()); }
    // Makes room for the bankrolls of grid indices lo..hi-1.
    void Cover(std::int64_t lo, std::int64_t hi) {
        if (p.empty()) {
            first = lo;
            p.assign(static_cast<std::size_t>(hi - lo), 0.0);
            betWeight.assign(p.size(), 0.0);
            return;
        }
        if (lo < first) {
            const auto more = static_cast<std::size_t>(first - lo);
            p.insert(p.begin(), more, 0.0);
            betWeight.insert(betWeight.begin(), more, 0.0);
            first = lo;
        }
        if (hi > End()) {
            p.resize(static_cast<std::size_t>(hi - first), 0.0);
            betWeight.resize(p.size(), 0.0);
        }
    }
    // Leaves out the entries below `negligible`, adding their chance to `leftOut`, and trims
    // the empty ends; returns the entries left.
    std::size_t Prune(double negligible, double& leftOut);
};

std::size_t Column::Prune(double negligible, double& leftOut) {
    std::size_t kept = 0, lo = p.size(), hi = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == 0) continue;
        if (p[i] < negligible) {
            leftOut += p[i];
            p[i] = betWeight[i] = 0;
            continue;
        }
        ++kept;
        lo = std::min(lo, i);
        hi = i + 1;
    }
    if (kept == 0) {
        p.clear();
        betWeight.clear();
        return 0;
    }
    p.erase(p.begin() + static_cast<std::ptrdiff_t>(hi), p.end());
    p.erase(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(lo));
    betWeight.erase(betWeight.begin() + static_cast<std::ptrdiff_t>(hi), betWeight.end());
    betWeight.erase(betWeight.begin(), betWeight.begin() + static_cast<std::ptrdiff_t>(lo));
    first += static_cast<std::int64_t>(lo);
    return kept;
}

using Columns = std::unordered_map<BettingState, Column, BettingStateHash>;

// The first grid index in [lo, hi) where a test that turns from false to true as the bankroll
// grows holds, or hi.
template <class Test> std::int64_t FirstHolding(std::int64_t lo, std::int64_t hi, Test&& holds) {
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// Where a moved column's bankrolls go: the grid indices from which the sessions end at the
// upper stop, up to which they end at the lower stop or the floor.
struct Bounds {
    std::int64_t upperFrom, lowerBelow, floorBelow;
};

class ColumnWalk {
public:
    ColumnWalk(const SessionPlan& plan, SessionDistribution& out, double step)
        : plan_(plan), out_(out), step_(step), alike_(*plan.rules), ended_(step) {}

    // False when a bankroll fell off the grid.
    bool Run();

private:
    double Bankroll(std::int64_t i) const { return static_cast<double>(i) * step_; }
    bool OnGrid(double amount, std::int64_t& index) const {
        const double i = amount / step_;
        if (i != std::trunc(i) || std::fabs(i) > 1e15) return false;
        index = static_cast<std::int64_t>(i);
        return true;
    }
    // Where the sessions of a column go for one or more outcomes of a deal: by `shift` grid
    // steps into the column of `to`, with their chance q, and q times the deal's bet.
    struct Move {
        BettingState to;
        std::int64_t shift = 0;
        double q = 0;
        double qBet = 0;
    };
    bool Deal(bool last);
    bool Moves(const BettingState& rest, const Column& column);
    Bounds BoundsOf(const BettingState& after, std::int64_t lo, std::int64_t hi) const;
    void Spread(const Column& from, const Move& m, bool last);
    bool Prune();
    void Finish();

    const SessionPlan& plan_;
    SessionDistribution& out_;
    double step_;
    AlikeStates alike_;
    EndedSessions ended_;
    Columns now_, next_;
    std::vector<Move> moves_;
    BetNews news_;
};

bool ColumnWalk::Run() {
    const BettingRules& rules = *plan_.rules;
    BettingState start = alike_(BettingAtStart(rules));
    std::int64_t at = 0;
    if (!OnGrid(start.BankRoll, at)) return false;
    out_.startBankroll = start.BankRoll;
    out_.bustByDeals.assign(1, 0.0);
    if (plan_.floor && AtTheFloor(start.BankRoll, start.CurrentBet)) {
        ended_.Add(&EndSums::floor, start.BankRoll, 1.0, 0.0);
    } else {
        start.BankRoll = 0;
        Column& c = now_[start];
        c.Cover(at, at + 1);
        c.p[0] = 1.0;
    }
    out_.bustByDeals[0] = ended_.Ends().Bust();
    for (std::uint64_t deal = 1; deal <= plan_.deals && !now_.empty(); ++deal) {
        if (!Deal(deal == plan_.deals)) return false;
        if (!out_.refusal.empty()) return true;
        out_.dealsComputed = deal;
        out_.bustByDeals.push_back(ended_.Ends().Bust());
        if (plan_.progress) plan_.progress(deal);
    }
    out_.bustByDeals.resize(plan_.deals + 1, ended_.Ends().Bust());
    Finish();
    return true;
}

bool ColumnWalk::Deal(bool last) {
    next_.clear();
    for (const auto& [rest, column] : now_) {
        if (!Moves(rest, column)) return false;
        for (const Move& m : moves_)
            Spread(column, m, last);
    }
    std::swap(now_, next_);
    return Prune();
}

// Settles the column's first bankroll for each outcome (the others move alike), and joins
// the outcomes that take the column to the same state by the same money.
bool ColumnWalk::Moves(const BettingState& rest, const Column& column) {
    moves_.clear();
    BettingState from = rest;
    from.BankRoll = Bankroll(column.first);
    for (const SettledOutcome& o : plan_.outcomes) {
        Betting betting(*plan_.rules, from);
        DealOutcome outcome;
        SettleAsTheTable(betting, o, plan_.newShoeEachDeal, news_, outcome);
        Move m;
        if (!OnGrid(betting.State().BankRoll - from.BankRoll, m.shift)) return false;
        m.to = alike_(betting.State());
        m.to.BankRoll = 0;
        m.q = o.probability;
        m.qBet = o.probability * betting.State().TotalWagered;
        const auto same = std::find_if(moves_.begin(), moves_.end(), [&](const Move& n) {
            return n.shift == m.shift && n.to == m.to;
        });
        if (same == moves_.end()) {
            moves_.push_back(m);
        } else {
            same->q += m.q;
            same->qBet += m.qBet;
        }
    }
    return true;
}

Bounds ColumnWalk::BoundsOf(const BettingState& after, std::int64_t lo, std::int64_t hi) const {
    const BettingRules& rules = *plan_.rules;
    Bounds b{};
    b.upperFrom = FirstHolding(lo, hi, [&](std::int64_t i) {
        return ReachesUpperStop(rules, Bankroll(i), after.UpperLimit);
    });
    b.lowerBelow = FirstHolding(lo, hi, [&](std::int64_t i) {
        return !ReachesLowerStop(rules, Bankroll(i), after.LowerLimit);
    });
    b.floorBelow = !plan_.floor ? lo : FirstHolding(lo, hi, [&](std::int64_t i) {
        return !AtTheFloor(Bankroll(i), after.CurrentBet);
    });
    return b;
}

// Moves the column's sessions by a move: those the deal ends into the ended sessions, the
// others into the column of the state the move leads to.
void ColumnWalk::Spread(const Column& from, const Move& m, bool last) {
    const std::int64_t lo = from.first + m.shift;
    const std::int64_t hi = from.End() + m.shift;
    const Bounds b = BoundsOf(m.to, lo, hi);
    // Going on: from the lowest bankroll no limit or floor ends, below the upper stop.
    const std::int64_t onFrom = std::max({lo, b.lowerBelow, b.floorBelow});
    const std::int64_t onTo = last ? onFrom : std::max(onFrom, b.upperFrom);
    for (std::int64_t t = lo; t < hi; ++t) {
        if (t == onFrom) t = onTo;
        if (t >= hi) break;
        const auto j = static_cast<std::size_t>(t - lo);
        const double pj = from.p[j];
        if (pj == 0) continue;
        CarefulSum EndSums::*end = &EndSums::dealLimit;
        if (t >= b.upperFrom)
            end = &EndSums::upperStop;
        else if (t < b.lowerBelow)
            end = &EndSums::lowerStop;
        else if (t < b.floorBelow && !last)
            end = &EndSums::floor;
        ended_.AddOnGrid(end, t, pj * m.q, m.q * from.betWeight[j] + pj * m.qBet);
    }
    if (onTo <= onFrom) return;
    Column& to = next_[m.to];
    to.Cover(onFrom, onTo);
    const auto j0 = static_cast<std::size_t>(onFrom - lo);
    const auto k0 = static_cast<std::size_t>(onFrom - to.first);
    const auto n = static_cast<std::size_t>(onTo - onFrom);
    const double* p = from.p.data() + j0;
    const double* w = from.betWeight.data() + j0;
    double* toP = to.p.data() + k0;
    double* toW = to.betWeight.data() + k0;
    for (std::size_t i = 0; i < n; ++i) {
        toP[i] += m.q * p[i];
        toW[i] += m.q * w[i] + m.qBet * p[i];
    }
}

// Leaves out the negligible sessions; false when the states grew past the limit.
bool ColumnWalk::Prune() {
    std::size_t states = 0;
    for (auto it = now_.begin(); it != now_.end();) {
        const std::size_t kept = it->second.Prune(plan_.negligible, out_.leftOut);
        states += kept;
        it = kept == 0 ? now_.erase(it) : std::next(it);
    }
    out_.mostStates = std::max(out_.mostStates, states);
    // Two deals' columns at once, each bankroll's chance and bet, and room to grow.
    const std::size_t most = plan_.memoryBytes / (2 * 2 * 2 * sizeof(double));
    if (states > most) out_.refusal = TooManyStates(most);
    double total = ended_.Ends().Total() + out_.leftOut;
    for (const auto& [rest, column] : now_)
        for (double p : column.p)
            total += p;
    out_.largestStray = std::max(out_.largestStray, std::fabs(total - 1.0));
    return true;
}

void ColumnWalk::Finish() {
    for (const auto& [rest, column] : now_)
        for (std::size_t j = 0; j < column.p.size(); ++j)
            if (column.p[j] != 0)
                ended_.AddOnGrid(&EndSums::dealLimit, column.first + static_cast<std::int64_t>(j),
                                 column.p[j], column.betWeight[j]);
    ended_.Finish(out_);
}

} // namespace

bool FollowByColumns(const SessionPlan& plan, SessionDistribution& out) {
    const BettingRules& rules = *plan.rules;
    // A unit as a share of the bankroll and a limit that resets read the bankroll.
    if (rules.unitInPercent || rules.upper == LimitUse::Reset || rules.lower == LimitUse::Reset)
        return false;
    for (double step : kGridSteps) {
        out = {};
        if (ColumnWalk(plan, out, step).Run()) return true;
    }
    return false;
}

} // namespace qv::exact
