// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several settings dealt the same sessions. Session n of every side is dealt from the same
// seed (output n of SplitMix64 started at the master seed, as in a run), so the sides meet the
// same cards (until a reset of one of them starts a new shoe) and each figure can be compared
// session by session. "quorvane-sim compare" and the Study window both deal here.
//
// One thread deals all the sides of a session, one after the other, into slots of its own, so
// the outcome does not depend on the number of threads. A stop request ends the sessions in
// progress within a few thousand deals; the sessions finished from the first one on, without
// a gap, are kept: they are exactly the sessions of a smaller comparison with the same seed.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "Progress.h"
#include "SessionRecord.h"
#include "SessionRunner.h"
#include "options/SettingsImage.h"

namespace qv::sim {

struct CompareSide {
    std::string name; // the options file, or what the settings are
    SettingsImage settings;
};

struct ComparePlan {
    std::vector<CompareSide> sides; // the first is the one the others are compared with
    std::string dataDir;            // the folder holding chartdata/
    std::uint64_t seed = 0;
    std::uint64_t deals = 0; // the most deals a session plays
    std::uint64_t sessions = 1;
    unsigned threads = 1;
    unsigned checkpoints = 0; // intervals of a session's bankroll path kept for the fan chart
    bool floor = true;        // a session ends when the bankroll cannot cover the next bet
};

class CompareRun {
public:
    // Takes the memory of every record and checkpoint at once: sides x sessions records and
    // sides x sessions x (checkpoints + 1) bankrolls, whatever the number of deals.
    explicit CompareRun(ComparePlan plan);
    CompareRun(const CompareRun&) = delete;
    CompareRun& operator=(const CompareRun&) = delete;

    // Deals every session (this thread and threads - 1 more), until all are done, a stop is
    // asked for or a session fails. Call once.
    void Run();
    // From any thread: the sessions in progress end at once, no more start.
    void Stop() { stop_.store(true, std::memory_order_relaxed); }

    const ComparePlan& Plan() const { return plan_; }
    const ProgressCounters& Progress() const { return progress_; }

    // From any thread: sessions 0 .. n - 1 are finished on every side; their records and
    // checkpoints may be read while the rest are dealt.
    std::uint64_t Finished() const { return finished_.load(std::memory_order_acquire); }
    const SessionRecord& Record(std::size_t side, std::uint64_t session) const {
        return records_[side * plan_.sessions + session];
    }
    // A session's bankroll at deals 0, Every(), 2 Every() ... (its final bankroll after its
    // last deal).
    std::span<const float> Path(std::size_t side, std::uint64_t session) const;
    std::uint64_t Every() const { return every_; }
    std::size_t Points() const { return points_; }

    // After Run.
    bool Stopped() const { return stop_.load() && Finished() < plan_.sessions; }
    const std::string& Error() const { return error_; } // empty when no session failed
    // The finished sessions of a side, in session order.
    std::vector<SessionRecord> Records(std::size_t side) const;

private:
    void Work();
    void DealSession(std::uint64_t session);
    void MarkFinished(std::uint64_t session);

    ComparePlan plan_;
    std::vector<SessionPlan> sessionPlans_; // one a side
    std::uint64_t every_ = 1;
    std::size_t points_ = 0;
    std::vector<SessionRecord> records_; // side-major
    std::vector<float> paths_;           // side-major, then session, then checkpoint
    std::unique_ptr<std::atomic<bool>[]> done_;
    std::atomic<std::uint64_t> next_{0};
    std::atomic<std::uint64_t> finished_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_; // guards the advance of finished_ and error_
    std::string error_;
    ProgressCounters progress_;
};

} // namespace qv::sim
