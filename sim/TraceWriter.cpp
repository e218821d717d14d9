// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceWriter.h"

#include <cerrno>
#include <charconv>

namespace qv::sim {

TraceWriter::TraceWriter(std::ostream& out, std::uint64_t firstSession, std::uint64_t every,
                         std::uint64_t window)
    : out_(out), every_(every), window_(window), next_(firstSession) {
    Write("session,deal,bankroll\n");
}

void TraceWriter::Write(const std::string& text) {
    errno = 0;
    out_ << text;
    if (out_) return;
    // A full disk: the run stops, and says so.
    writeError_ = errno != 0 ? errno : EIO;
    abandoned_ = true;
    turn_.notify_all();
}

bool TraceWriter::WaitForTurn(std::uint64_t session) {
    std::unique_lock lock(mutex_);
    // A session is never before the one being written; measured from it, so that the last
    // session numbers do not wrap.
    turn_.wait(lock, [&] { return abandoned_ || session - next_ < window_; });
    return !abandoned_;
}

void TraceWriter::Offer(std::uint64_t session, std::string& text) {
    std::lock_guard lock(mutex_);
    if (session != next_ && !abandoned_) return;
    // Written, or, once nothing more is, let go so that a long session holds no more rows.
    if (!abandoned_) Write(text);
    text.clear();
}

void TraceWriter::Finish(std::uint64_t session, std::string&& text) {
    std::lock_guard lock(mutex_);
    if (abandoned_) return;
    finished_[session] = std::move(text);
    WriteReady();
}

void TraceWriter::Abandon() {
    {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    turn_.notify_all();
}

void TraceWriter::WriteReady() {
    bool moved = false;
    for (auto it = finished_.find(next_); it != finished_.end() && !abandoned_;
         it = finished_.find(next_)) {
        Write(it->second);
        finished_.erase(it);
        ++next_;
        moved = true;
    }
    if (moved) turn_.notify_all();
}

SessionTrace::SessionTrace(TraceWriter& writer, std::uint64_t session)
    : writer_(writer), session_(session) {}

void SessionTrace::Row(std::uint64_t deal, double bankRoll) {
    char row[96];
    char* p = std::to_chars(row, row + 24, session_).ptr;
    *p++ = ',';
    p = std::to_chars(p, p + 24, deal).ptr;
    *p++ = ',';
    p = std::to_chars(p, p + 40, bankRoll).ptr;
    *p++ = '\n';
    text_.append(row, p);
    lastRow_ = deal;
    nextDue_ = deal + writer_.Every();
    if (text_.size() >= kFlushSize) writer_.Offer(session_, text_);
}

void SessionTrace::Finish(std::uint64_t deal, double bankRoll) {
    if (deal != lastRow_) Row(deal, bankRoll);
    writer_.Finish(session_, std::move(text_));
}

} // namespace qv::sim
