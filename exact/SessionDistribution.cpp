// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionDistribution.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "BankrollColumns.h"
#include "SessionEnding.h"
#include "StateTable.h"
#include "betting/AlikeState.h"
#include "betting/Settle.h"
#include "engine/DealOutcome.h"

namespace qv::exact {

namespace {

// A row's money in bets: a doubled row stakes two, every other row one.
float StakeOf(float result) {
    const float size = std::fabs(result);
    return size < 2.0f ? 1.0f : std::trunc(size);
}

// What the betting part reads of an ending. One row: its result. Split rows (whole bets each):
// their sum and their stakes, which give the money to the cent at any bet and the deal's count;
// bet tracking reads every row, and then endings stay apart.
struct OutcomeKey {
    std::array<float, 4> rows{};
    int rowsInPlay = 1;
    auto operator<=>(const OutcomeKey&) const = default;
};

OutcomeKey KeyOf(const DealEnding& e, const BettingRules& rules) {
    if (e.rowsInPlay == 1 || rules.betTracking) return {e.rows, e.rowsInPlay};
    float sum = 0;
    float stakes = 0;
    for (int r = 0; r < e.rowsInPlay; ++r) {
        const float result = e.rows[static_cast<std::size_t>(r)];
        if (result != std::trunc(result)) return {e.rows, e.rowsInPlay};
        sum += result;
        stakes += StakeOf(result);
    }
    return {{sum, stakes, 0, 0}, 0};
}

} // namespace

std::vector<SettledOutcome> OutcomesToSettle(const DealDistribution& deal,
                                             const BettingRules& rules) {
    std::map<OutcomeKey, SettledOutcome> groups;
    for (const DealEnding& e : deal.endings) {
        auto [it, added] = groups.try_emplace(KeyOf(e, rules));
        if (added) {
            it->second.rows = e.rows;
            it->second.rowsInPlay = e.rowsInPlay;
        }
        it->second.probability += e.probability;
    }
    // The chances, added up, miss 1 by the rounding of the analysis (about 1e-14); over
    // thousands of deals that would add up.
    double total = 0;
    for (const auto& [key, outcome] : groups)
        total += outcome.probability;
    std::vector<SettledOutcome> out;
    out.reserve(groups.size());
    for (const auto& [key, outcome] : groups) {
        out.push_back(outcome);
        out.back().probability /= total;
    }
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.probability > b.probability; });
    return out;
}

namespace {

// Every state followed alone: works under any settings.
class StateWalk {
public:
    StateWalk(const SessionPlan& plan, SessionDistribution& out)
        : plan_(plan), out_(out), alike_(*plan.rules),
          // The states of two deals at once, each with its index, and the room they grow into.
          mostStates_(plan.memoryBytes / (2 * StateTable::BytesPerState())) {}

    void Run() {
        const BettingRules& rules = *plan_.rules;
        const BettingState start = alike_(BettingAtStart(rules));
        out_.startBankroll = start.BankRoll;
        out_.bustByDeals.assign(1, 0.0);
        if (plan_.floor && AtTheFloor(start.BankRoll, start.CurrentBet))
            ended_.Add(&EndSums::floor, start.BankRoll, 1.0, 0.0);
        else
            now_.Add(start, 1.0, 0.0);
        out_.bustByDeals[0] = ended_.Ends().Bust();
        for (std::uint64_t deal = 1; deal <= plan_.deals && now_.Size() > 0; ++deal) {
            if (!Deal(deal == plan_.deals)) return;
            out_.dealsComputed = deal;
            out_.bustByDeals.push_back(ended_.Ends().Bust());
            if (plan_.progress) plan_.progress(deal);
        }
        out_.bustByDeals.resize(plan_.deals + 1, ended_.Ends().Bust());
        Finish();
    }

private:
    // One deal for every state carried; false when the states grew past the limit.
    bool Deal(bool last) {
        next_.Clear();
        for (std::size_t i = 0; i < now_.Size(); ++i) {
            const StateTable::Entry& e = now_.At(i);
            for (const SettledOutcome& o : plan_.outcomes)
                Settle(e, o, last);
            if (next_.Size() > mostStates_) {
                out_.refusal = TooManyStates(mostStates_);
                return false;
            }
        }
        std::swap(now_, next_);
        LeaveOutNegligible();
        out_.mostStates = std::max(out_.mostStates, now_.Size());
        double total = ended_.Ends().Total() + out_.leftOut;
        for (std::size_t i = 0; i < now_.Size(); ++i)
            total += now_.At(i).probability;
        out_.largestStray = std::max(out_.largestStray, std::fabs(total - 1.0));
        return true;
    }

    void LeaveOutNegligible() {
        const double negligible = plan_.negligible;
        now_.RemoveIf([&](const StateTable::Entry& e) {
            if (e.probability >= negligible) return false;
            out_.leftOut += e.probability;
            return true;
        });
    }

    void Settle(const StateTable::Entry& e, const SettledOutcome& o, bool last) {
        Betting betting(*plan_.rules, e.state);
        DealOutcome outcome;
        SettleAsTheTable(betting, o, plan_.newShoeEachDeal, news_, outcome);
        const BettingState& s = betting.State();
        const double p = e.probability * o.probability;
        const double betWeight = o.probability * (e.betWeight + e.probability * s.TotalWagered);
        if (outcome.events.stop == StopLimit::Upper)
            ended_.Add(&EndSums::upperStop, s.BankRoll, p, betWeight);
        else if (outcome.events.stop == StopLimit::Lower)
            ended_.Add(&EndSums::lowerStop, s.BankRoll, p, betWeight);
        else if (last)
            ended_.Add(&EndSums::dealLimit, s.BankRoll, p, betWeight);
        else if (plan_.floor && AtTheFloor(s.BankRoll, s.CurrentBet))
            ended_.Add(&EndSums::floor, s.BankRoll, p, betWeight);
        else
            next_.Add(alike_(s), p, betWeight);
    }

    // The sessions still going when the deals ran out (none unless there were no deals).
    void Finish() {
        for (std::size_t i = 0; i < now_.Size(); ++i) {
            const StateTable::Entry& e = now_.At(i);
            ended_.Add(&EndSums::dealLimit, e.state.BankRoll, e.probability, e.betWeight);
        }
        ended_.Finish(out_);
    }

    const SessionPlan& plan_;
    SessionDistribution& out_;
    AlikeStates alike_;
    std::size_t mostStates_;
    StateTable now_;
    StateTable next_;
    EndedSessions ended_;
    BetNews news_;
};

} // namespace

SessionDistribution ComputeSessions(const SessionPlan& plan) {
    SessionDistribution out;
    if (!plan.statesAlone && FollowByColumns(plan, out)) return out;
    out = {};
    StateWalk(plan, out).Run();
    return out;
}

double SessionDistribution::FinalPercentile(double share) const {
    double below = 0;
    for (const auto& [bankroll, p] : finalBankroll) {
        below += p;
        if (below >= share - 1e-12) return bankroll;
    }
    return finalBankroll.empty() ? startBankroll : finalBankroll.rbegin()->first;
}

double SessionDistribution::ResultPerMoneyBet() const {
    return meanTotalBet > 0 ? (meanFinalBankroll - startBankroll) / meanTotalBet : 0.0;
}

} // namespace qv::exact
