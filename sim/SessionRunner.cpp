#include "SessionRunner.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "CountingView.h"
#include "Hashing.h"
#include "Progress.h"
#include "Statistics.h"
#include "TraceWriter.h"
#include "engine/Table.h"

namespace qv::sim {

namespace {

constexpr std::uint64_t kProgressStep = 1 << 16; // deals between updates of the progress counts

// The bankroll limits of a test, watched for the resets that move them.
class LimitWatch {
public:
    explicit LimitWatch(const Table& table)
        : upperGroup_(table.Settings[game::ULGroup]),
          resetting_(upperGroup_ == 2 || table.Settings[game::LLGroup] == 2),
          upper_(table.UpperLimit), lower_(table.LowerLimit) {}

    // After a deal: a reset moved the limits. It followed a win of the upper limit's amount
    // when the bankroll reached the old upper limit, else a loss of the lower one's.
    void Check(const Table& table, SessionRecord& record) {
        // Only limits that reset the test move.
        if (!resetting_) return;
        if (table.UpperLimit == upper_ && table.LowerLimit == lower_) return;
        if (upperGroup_ == 2 && table.BankRoll >= upper_)
            ++record.upperResets;
        else
            ++record.lowerResets;
        upper_ = table.UpperLimit;
        lower_ = table.LowerLimit;
    }

private:
    int upperGroup_;
    bool resetting_;
    double upper_;
    double lower_;
};

StopKind StopOf(const Table& table) {
    if (table.Settings[game::ULGroup] == 1 && table.BankRoll >= table.UpperLimit)
        return StopKind::Upper;
    return StopKind::Lower;
}

} // namespace

SessionRecord RunSession(const SessionPlan& plan, std::uint64_t session, SessionHooks hooks) {
    SessionRecord r;
    r.session = session;
    r.seed = SplitMix64(plan.masterSeed, session);
    CountingView view;
    Table table(view, r.seed, plan.settings, plan.dataDir);
    if (!table.Chart.Loaded())
        throw std::runtime_error("no strategy chart in " + table.DataPath(""));
    r.startBankroll = table.BankRoll;
    r.initialUnit = table.UnitSize;

    std::optional<SessionTrace> trace;
    if (hooks.trace) trace.emplace(*hooks.trace, session);
    std::uint64_t traceDue = UINT64_MAX;
    if (trace) {
        trace->Row(0, table.BankRoll);
        traceDue = trace->NextDue();
    }

    Fnv1a64 signature;
    StreakTracker streaks;
    PeakTracker peaks(table.BankRoll);
    LimitWatch limits(table);
    // The sums of the record are kept in locals while the deals run.
    double sumSquares = 0;
    double flatResult = 0;
    double flatSquares = 0;
    std::uint64_t wins = 0;
    std::uint64_t losses = 0;
    float largestBet = 0;
    std::uint64_t deal = 0;
    table.KeepHistory = false; // peaks and drawdowns are counted here; there is no graph
    table.AutoRunning = 1;
    table.AutoBtnTag = 1;
    while (table.AutoBtnTag != 0 && deal < plan.deals) {
        const float bet = table.CurrentBet;
        const double before = table.BankRoll;
        const std::uint64_t winsBefore = table.WinCount;
        const std::uint64_t lossesBefore = table.LossCount;
        table.DealCards();
        ++deal;

        const double change = table.BankRoll - before;
        sumSquares += change * change;
        const auto& rows = table.SettledResult;
        // Row results are whole and half bets: their float sum is exact.
        const double flat = rows[0] + rows[1] + rows[2] + rows[3];
        flatResult += flat;
        flatSquares += flat * flat;
        largestBet = std::max(largestBet, bet);
        if (table.WinCount > winsBefore) {
            ++wins;
            streaks.Won();
        } else if (table.LossCount > lossesBefore) {
            ++losses;
            streaks.Lost();
        }
        peaks.Add(table.BankRoll);
        AddSettlement(signature, rows, table.BankRoll);
        limits.Check(table, r);

        if (deal == traceDue) [[unlikely]] {
            trace->Row(deal, table.BankRoll);
            traceDue = trace->NextDue();
            if (hooks.trace->Stopped()) break; // the run failed: its trace cannot be written
        }
        if (hooks.progress && deal % kProgressStep == 0) [[unlikely]]
            hooks.progress->deals.fetch_add(kProgressStep, std::memory_order_relaxed);
    }

    r.sumSquares = sumSquares;
    r.flatResult = flatResult;
    r.flatSquares = flatSquares;
    r.wins = wins;
    r.losses = losses;
    r.deals = deal;
    r.finalBankroll = table.BankRoll;
    r.totalBet = table.TotalWagered;
    r.longestWinStreak = streaks.LongestWin();
    r.longestLossStreak = streaks.LongestLoss();
    r.largestBet = static_cast<double>(largestBet);
    r.peakBankroll = peaks.Peak();
    r.lowestBankroll = peaks.Lowest();
    r.deepestDrawdown = peaks.DeepestDrawdown();
    r.stop = view.alarms > 0 ? StopOf(table) : StopKind::None;
    r.signature = signature.Value();
    if (trace) trace->Finish(deal, table.BankRoll);
    if (hooks.progress) {
        hooks.progress->deals.fetch_add(deal % kProgressStep, std::memory_order_relaxed);
        hooks.progress->dealsOfDone.fetch_add(deal, std::memory_order_relaxed);
        hooks.progress->sessionsDone.fetch_add(1, std::memory_order_relaxed);
    }
    return r;
}

} // namespace qv::sim
