#include "SessionRunner.h"

#include <optional>
#include <stdexcept>

#include "DealSums.h"
#include "Hashing.h"
#include "Progress.h"
#include "SessionWatch.h"
#include "TraceWriter.h"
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
    // False when the trace can no longer be written: the run has failed.
    bool After(std::uint64_t deal, double bankRoll) {
        if (deal != due_) [[likely]]
            return true;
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

void CountDone(ProgressCounters* progress, std::uint64_t deals) {
    if (!progress) return;
    progress->deals.fetch_add(deals % kProgressStep, std::memory_order_relaxed);
    progress->dealsOfDone.fetch_add(deals, std::memory_order_relaxed);
    progress->sessionsDone.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

SessionRecord RunSession(const SessionPlan& plan, std::uint64_t session, SessionHooks hooks) {
    SessionRecord r;
    r.session = session;
    r.seed = SplitMix64(plan.masterSeed, session);
    NullView view;
    Table table(view, r.seed, plan.settings, plan.dataDir);
    if (!table.ChartInUse().Loaded())
        throw std::runtime_error("no strategy chart in " + table.DataPath(""));
    r.startBankroll = table.Bets().BankRoll;
    r.initialUnit = table.Bets().UnitSize;
    table.KeepNoHistory(); // peaks and drawdowns are counted here; there is no graph

    DealSums sums(table.Bets().BankRoll);
    TracePoints trace(hooks.trace, session, table.Bets().BankRoll);
    std::uint64_t watchDue = hooks.watch ? hooks.watch->Start(table.Bets().BankRoll) : UINT64_MAX;
    std::uint64_t deal = 0;
    r.deals = table.RunAutomatic(plan.deals, [&](const DealOutcome& outcome) {
        sums.Add(outcome, table.Bets().BankRoll);
        if (!trace.After(++deal, table.Bets().BankRoll)) [[unlikely]]
            table.StopAutomatic();
        if (deal == watchDue) [[unlikely]] {
            watchDue = hooks.watch->At(deal, table.Bets().BankRoll);
            if (watchDue == 0) table.StopAutomatic();
        }
        if (hooks.progress && deal % kProgressStep == 0) [[unlikely]]
            hooks.progress->deals.fetch_add(kProgressStep, std::memory_order_relaxed);
    });

    sums.Fill(r);
    r.finalBankroll = table.Bets().BankRoll;
    r.totalBet = table.Bets().TotalWagered;
    trace.Finish(r.deals, table.Bets().BankRoll);
    if (hooks.watch) hooks.watch->Finish(r.deals, table.Bets().BankRoll);
    CountDone(hooks.progress, r.deals);
    return r;
}

} // namespace qv::sim
