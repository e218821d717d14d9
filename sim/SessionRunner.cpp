// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionRunner.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "DealSums.h"
#include "Hashing.h"
#include "Progress.h"
#include "SessionWatch.h"
#include "TraceWriter.h"
#include "betting/BankrollFloor.h"
#include "engine/Table.h"

namespace qv::sim {

namespace {

constexpr std::uint64_t kProgressStep = 1 << 16; // deals between updates of the progress counts

// The bankroll path of a session in the trace, when one is written.
class TracePoints {
public:
    TracePoints(TraceWriter* writer, std::uint64_t session, double startBankroll)
        : writer_(writer) {
        if (!writer) return;
        trace_.emplace(*writer, session);
        trace_->Row(0, startBankroll);
        due_ = trace_->NextDue();
    }
    std::uint64_t Due() const { return due_; }
    // The point of deal Due(); false when the trace can no longer be written: the run has
    // failed.
    bool At(std::uint64_t deal, double bankRoll) {
        trace_->Row(deal, bankRoll);
        due_ = trace_->NextDue();
        return !writer_->Stopped();
    }
    void Finish(std::uint64_t deals, double bankRoll) {
        if (trace_) trace_->Finish(deals, bankRoll);
    }

private:
    TraceWriter* writer_;
    std::optional<SessionTrace> trace_;
    std::uint64_t due_ = UINT64_MAX;
};

// What happens after some deals of a session only: a point of the trace, a look of the watch,
// an update of the progress counts. The deal loop compares one number, the next deal any of
// them is due at.
class SessionEvents {
public:
    SessionEvents(SessionHooks hooks, std::uint64_t session, double startBankroll)
        : trace_(hooks.trace, session, startBankroll), watch_(hooks.watch),
          progress_(hooks.progress) {
        if (watch_) watchDue_ = watch_->Start(startBankroll);
        if (progress_) progressDue_ = kProgressStep;
        Schedule();
    }
    std::uint64_t Due() const { return due_; }
    // The events of deal Due(); false when the session ends there.
    bool At(std::uint64_t deal, double bankRoll) {
        bool goOn = true;
        if (deal == trace_.Due()) goOn = trace_.At(deal, bankRoll);
        if (deal == watchDue_) {
            watchDue_ = watch_->At(deal, bankRoll);
            if (watchDue_ == 0) goOn = false;
        }
        if (deal == progressDue_) {
            progress_->deals.fetch_add(kProgressStep, std::memory_order_relaxed);
            progressDue_ += kProgressStep;
        }
        Schedule();
        return goOn;
    }
    void Finish(std::uint64_t deals, double bankRoll) {
        trace_.Finish(deals, bankRoll);
        if (watch_) watch_->Finish(deals, bankRoll);
        if (!progress_) return;
        progress_->deals.fetch_add(deals % kProgressStep, std::memory_order_relaxed);
        progress_->dealsOfDone.fetch_add(deals, std::memory_order_relaxed);
        progress_->sessionsDone.fetch_add(1, std::memory_order_relaxed);
    }

private:
    void Schedule() {
        due_ = std::min({trace_.Due(), watchDue_ == 0 ? UINT64_MAX : watchDue_, progressDue_});
    }

    TracePoints trace_;
    SessionWatch* watch_;
    ProgressCounters* progress_;
    std::uint64_t watchDue_ = UINT64_MAX;
    std::uint64_t progressDue_ = UINT64_MAX;
    std::uint64_t due_ = UINT64_MAX;
};

} // namespace

SessionRecord RunSession(const SessionPlan& plan, std::uint64_t session, SessionHooks hooks) {
    SessionRecord r;
    r.session = session;
    r.seed = SplitMix64(plan.masterSeed, session);
    NullView view;
    Table table(view, r.seed, plan.settings, plan.dataDir);
    if (!table.ChartInUse().Loaded())
        throw std::runtime_error("no strategy chart in " + table.DataFolder() +
                                 (table.DataFolder().empty() ? "" : "/"));
    r.startBankroll = table.Bets().BankRoll;
    r.initialUnit = table.Bets().UnitSize;
    table.KeepNoHistory(); // peaks and drawdowns are counted here; there is no graph

    DealSums sums(table.Bets().BankRoll);
    SessionEvents events(hooks, session, table.Bets().BankRoll);
    std::uint64_t deal = 0;
    // The floor: a session that cannot cover its first bet deals none, and one that cannot
    // cover the next bet ends there, unless its deal limit or a stop limit ended it anyway.
    bool atFloor = plan.floor && !CanCoverNextBet(table.Bets());
    const std::uint64_t limit = atFloor ? 0 : plan.deals;
    const bool floor = plan.floor;
    r.deals = table.RunAutomatic(limit, [&, floor](const DealOutcome& outcome) {
        sums.Add(outcome, table.Bets().BankRoll);
        if (++deal == events.Due()) [[unlikely]]
            if (!events.At(deal, table.Bets().BankRoll)) table.StopAutomatic();
        if (floor && !CanCoverNextBet(table.Bets())) [[unlikely]]
            if (deal < limit && outcome.events.stop == StopLimit::None) {
                atFloor = true;
                table.StopAutomatic();
            }
    });

    sums.Fill(r);
    if (atFloor) r.stop = StopKind::Floor;
    r.finalBankroll = table.Bets().BankRoll;
    r.totalBet = table.Bets().TotalWagered;
    events.Finish(r.deals, table.Bets().BankRoll);
    return r;
}

} // namespace qv::sim
