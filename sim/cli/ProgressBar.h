// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress bar that shows on a terminal how far a run has come.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "sim/Progress.h"

namespace qv::sim {

// A one-line bar on standard error with the share done, deals per second and the time left,
// redrawn a few times a second by its own thread until it is destroyed. On a dumb terminal
// (TERM=dumb, or no TERM) it writes no escape sequence.
class ProgressBar {
public:
    // `computed`: the deals are computed one after another for all sessions at once (quorvane-sim
    // exact), and the bar says which deal it has reached rather than deals a second.
    ProgressBar(const ProgressCounters& counters, std::uint64_t sessions,
                std::uint64_t dealsPerSession, bool computed = false);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Whether standard error is a terminal, the only place a bar is drawn.
    static bool StderrIsTerminal();

private:
    void Loop();
    void Draw(bool last);

    const ProgressCounters& counters_;
    std::uint64_t sessions_;
    std::uint64_t dealsPerSession_;
    bool computed_;
    std::chrono::steady_clock::time_point start_;
    bool dumb_;
    std::size_t drawn_ = 0; // the length of the line on the screen
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

// Whether a terminal of this TERM (null when unset) takes no escape sequence.
bool IsDumbTerminal(const char* term);

// What replaces the bar's line, `previous` characters long, with `text`: a carriage return,
// the text, and the rest of the old line cleared, by an escape sequence or, on a dumb
// terminal, by spaces.
std::string RedrawLine(std::string_view text, std::size_t previous, bool dumb);

} // namespace qv::sim
