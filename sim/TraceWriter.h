// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bankroll paths of a run as CSV rows "session,deal,bankroll", written in session order
// whatever the number of threads, so that the same seed gives the same file.
//
// Each session formats its rows into its own buffer. The session that is next in order writes
// its buffer straight through; a later session keeps its rows until its turn comes. A session
// may not start too far ahead of the one being written, which bounds the memory held.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <ostream>
#include <string>

namespace qv::sim {

class TraceWriter {
public:
    // window: how many sessions may be dealt ahead of the one being written.
    TraceWriter(std::ostream& out, std::uint64_t firstSession, std::uint64_t every,
                std::uint64_t window);

    std::uint64_t Every() const { return every_; }

    // Waits until `session` is close enough to the one being written. False when the run was
    // abandoned meanwhile.
    bool WaitForTurn(std::uint64_t session);
    // Hands over the rows a session has formatted so far; they are written at once when it is
    // the session being written, and `text` is then emptied.
    void Offer(std::uint64_t session, std::string& text);
    // The session's last rows: written now or kept until the sessions before it are written.
    void Finish(std::uint64_t session, std::string&& text);
    // Wakes every waiting session; nothing more is written.
    void Abandon();
    // Whether nothing more is written: the run was abandoned, or a write failed.
    bool Stopped() const { return abandoned_; }
    // The system's reason of a write that failed (a full disk), or 0 when every write went
    // through.
    int WriteError() const { return writeError_; }

private:
    void Write(const std::string& text); // with the lock held
    void WriteReady();                   // with the lock held

    std::ostream& out_;
    std::uint64_t every_;
    std::uint64_t window_;
    std::uint64_t next_;
    std::atomic<bool> abandoned_{false};
    int writeError_ = 0;
    std::map<std::uint64_t, std::string> finished_;
    std::mutex mutex_;
    std::condition_variable turn_;
};

// The rows of one session: a row at the start, every `every` deals and at the end.
class SessionTrace {
public:
    SessionTrace(TraceWriter& writer, std::uint64_t session);
    // The deal number at which the next row is due.
    std::uint64_t NextDue() const { return nextDue_; }
    void Row(std::uint64_t deal, double bankRoll);
    // The session's last row (unless it was just written) and the hand-over of the rest.
    void Finish(std::uint64_t deal, double bankRoll);

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    TraceWriter& writer_;
    std::uint64_t session_;
    std::uint64_t nextDue_ = 0;
    std::uint64_t lastRow_ = UINT64_MAX;
    std::string text_;
};

} // namespace qv::sim
