// SPDX-License-Identifier: GPL-3.0-or-later
#include "Compare.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "FanChart.h"
#include "SessionWatch.h"

namespace qv::sim {

// Every record and checkpoint slot is sized here, so each session writes only its own slots and
// nothing grows while threads run; 2 sides of 100 sessions with 11 points take 200 records and
// 2200 floats.
CompareRun::CompareRun(ComparePlan plan) : plan_(std::move(plan)) {
    const std::size_t sides = plan_.sides.size();
    for (const CompareSide& side : plan_.sides)
        sessionPlans_.push_back(
            {side.settings, plan_.dataDir, plan_.seed, plan_.deals, plan_.floor});
    const Checkpoints at = SpaceCheckpoints(plan_.deals, plan_.checkpoints);
    every_ = at.every;
    points_ = at.points;
    records_.resize(sides * plan_.sessions);
    paths_.resize(sides * plan_.sessions * points_);
    done_ = std::make_unique<std::atomic<bool>[]>(plan_.sessions);
}

// For side 1, session 3 of 100 sessions with 11 points, the path starts at float (1 × 100 + 3) ×
// 11 = 1133.
std::span<const float> CompareRun::Path(std::size_t side, std::uint64_t session) const {
    return {paths_.data() + (side * plan_.sessions + session) * points_, points_};
}

std::vector<SessionRecord> CompareRun::Records(std::size_t side) const {
    const auto first = records_.begin() + static_cast<std::ptrdiff_t>(side * plan_.sessions);
    return {first, first + static_cast<std::ptrdiff_t>(Finished())};
}

// At least one thread and no more threads than sessions, the caller included: 8 threads for 3
// sessions start 2 more.
void CompareRun::Run() {
    const auto threads = static_cast<unsigned>(
        std::clamp<std::uint64_t>(plan_.threads, 1, std::max<std::uint64_t>(plan_.sessions, 1)));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back([this] { Work(); });
    Work();
    for (std::thread& t : pool)
        t.join();
}

void CompareRun::Work() {
    for (;;) {
        // fetch_add hands each session number to one thread only; numbers past the end end the
        // loop.
        const std::uint64_t session = next_.fetch_add(1);
        if (session >= plan_.sessions || stop_.load(std::memory_order_relaxed)) return;
        try {
            DealSession(session);
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex_);
            // Only the first failure's message is kept, and Stop then ends the other threads'
            // sessions.
            if (error_.empty()) error_ = e.what();
            Stop();
            return;
        }
    }
}

void CompareRun::DealSession(std::uint64_t session) {
    for (std::size_t side = 0; side < plan_.sides.size(); ++side) {
        float* path = paths_.data() + (side * plan_.sessions + session) * points_;
        SessionWatch watch(&stop_, {path, points_}, every_);
        SessionHooks hooks;
        hooks.progress = &progress_;
        hooks.watch = &watch;
        records_[side * plan_.sessions + session] = RunSession(sessionPlans_[side], session, hooks);
        if (watch.Stopped()) return; // an unfinished session is not kept
    }
    MarkFinished(session);
}

void CompareRun::MarkFinished(std::uint64_t session) {
    std::lock_guard lock(mutex_);
    done_[session].store(true, std::memory_order_relaxed);
    // Finished advances to the first session not yet done: with 0, 1 and 3 done it is 2, and once
    // 2 ends it jumps to 4. The release store pairs with Finished's acquire load.
    std::uint64_t n = finished_.load(std::memory_order_relaxed);
    while (n < plan_.sessions && done_[n].load(std::memory_order_relaxed))
        ++n;
    finished_.store(n, std::memory_order_release);
}

} // namespace qv::sim
