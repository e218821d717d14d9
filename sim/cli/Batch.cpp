// SPDX-License-Identifier: GPL-3.0-or-later
#include "Batch.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "ProgressBar.h"
#include "sim/SessionWatch.h"
#include "sim/TraceWriter.h"

namespace qv::sim {

namespace {

// The state the worker threads share: the next session to take, the first error, and the
// hooks. Every result goes to the slot of its own session.
struct Workers {
    // The references point into the caller's BatchResult. RunBatch sizes its vectors before any
    // thread starts, so each worker writes only its own slot.
    Workers(const BatchPlan& p, BatchResult& r, TraceWriter* t, ProgressCounters* c)
        : plan(p), records(r.sessions), at(r.checkpoints), paths(r.paths), trace(t), progress(c) {}

    const BatchPlan& plan;
    std::vector<SessionRecord>& records;
    const Checkpoints& at;
    std::vector<float>& paths;
    TraceWriter* trace;
    ProgressCounters* progress;
    // Each fetch_add hands out an index exactly once across all threads.
    std::atomic<std::uint64_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::string error;

    // Only the first message is kept. Abandoning the trace wakes threads blocked in WaitForTurn so
    // that they can return.
    void Fail(const std::string& what) {
        {
            std::lock_guard lock(errorMutex);
            if (error.empty()) error = what;
        }
        failed = true;
        if (trace) trace->Abandon();
    }

    void Deal(std::uint64_t i, std::uint64_t session) {
        // Without checkpoints, no path is recorded and no watch is attached.
        if (at.points == 0) {
            records[i] = RunSession(plan.session, session, {trace, progress});
            return;
        }
        // Session i's slice of `paths` starts at i × points. With 50 points, session index 3 fills
        // floats 150 to 199.
        SessionWatch watch(nullptr, {paths.data() + i * at.points, at.points}, at.every);
        records[i] = RunSession(plan.session, session, {trace, progress, &watch});
    }

    void Work() {
        for (;;) {
            const std::uint64_t i = next.fetch_add(1);
            // Once one session fails, each thread stops at its next index. Indexes past the plan's
            // count end the thread.
            if (i >= plan.sessions || failed) return;
            const std::uint64_t session = plan.firstSession + i;
            // This blocks until the session is within the trace window of the one being written. A
            // false return means the run was abandoned.
            if (trace && !trace->WaitForTurn(session)) return;
            try {
                Deal(i, session);
            } catch (const std::exception& e) {
                Fail(e.what());
                return;
            }
        }
    }
};

} // namespace

BatchResult RunBatch(const BatchPlan& plan) {
    BatchResult result;
    result.sessions.resize(plan.sessions);
    result.checkpoints = SpaceCheckpoints(plan.session.deals, plan.checkpoints);
    // The paths hold sessions × checkpoint points floats, one row per session.
    result.paths.resize(plan.sessions * result.checkpoints.points);
    // Threads are clamped to 1..sessions, so 8 threads for 3 sessions become 3. A plan of 0
    // sessions still gets 1 thread.
    const auto threads = static_cast<unsigned>(
        std::clamp<std::uint64_t>(plan.threads, 1, std::max<std::uint64_t>(plan.sessions, 1)));
    std::unique_ptr<TraceWriter> trace;
    if (plan.trace)
        trace = std::make_unique<TraceWriter>(*plan.trace, plan.firstSession, plan.traceEvery,
                                              std::uint64_t{threads} * 4);
    ProgressCounters progress;
    Workers workers(plan, result, trace.get(), &progress);
    {
        std::unique_ptr<ProgressBar> bar;
        if (plan.progressBar)
            bar = std::make_unique<ProgressBar>(progress, plan.sessions, plan.session.deals);
        std::vector<std::thread> pool;
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back([&workers] { workers.Work(); });
        // The calling thread works too, so only threads − 1 extra threads are started.
        workers.Work();
        for (std::thread& t : pool)
            t.join();
    }
    // On a session's failure, records and paths are both dropped. On a failed trace write, only
    // the records are.
    if (workers.failed) {
        result.error = workers.error;
        result.sessions.clear();
        result.paths.clear();
    } else if (trace && trace->WriteError() != 0) {
        result.traceWriteError = trace->WriteError();
        result.sessions.clear();
    }
    return result;
}

} // namespace qv::sim
