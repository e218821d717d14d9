// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace qv::sim {

// An unset, empty or "dumb" TERM counts as dumb.
bool IsDumbTerminal(const char* term) {
    return term == nullptr || *term == 0 || std::string_view(term) == "dumb";
}

// A dumb terminal gets spaces over the leftover old text: with previous 50 and a 42-character
// text, 8 spaces follow. Otherwise ESC [K erases to the end of the line.
std::string RedrawLine(std::string_view text, std::size_t previous, bool dumb) {
    std::string line = dumb ? "\r" : "\r\033[K";
    line += text;
    if (dumb && previous > text.size()) line.append(previous - text.size(), ' ');
    return line;
}

bool ProgressBar::StderrIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

// Members are initialised in declaration order and thread_ is declared last, so Loop starts only
// once every field it reads is set.
ProgressBar::ProgressBar(const ProgressCounters& counters, std::uint64_t sessions,
                         std::uint64_t dealsPerSession, bool computed)
    : counters_(counters), sessions_(sessions), dealsPerSession_(dealsPerSession),
      computed_(computed), start_(std::chrono::steady_clock::now()),
      dumb_(IsDumbTerminal(std::getenv("TERM"))), thread_([this] { Loop(); }) {}

// stop_ is set under the mutex so the waiting predicate cannot miss it; join returns after the
// final Draw(true).
ProgressBar::~ProgressBar() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ProgressBar::Loop() {
    std::unique_lock lock(mutex_);
    // wait_for returns false on each 250 ms timeout while stop_ is false, giving a redraw; it
    // returns true once stop_ is set. Draw runs with the mutex held.
    while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stop_; }))
        Draw(false);
    Draw(true);
}

namespace {
// Rounds to the nearest second and clamps negatives to zero: 3725.4 s gives "1:02:05", 125 s gives
// "2:05".
void FormatDuration(char* out, std::size_t size, double seconds) {
    const auto s = static_cast<long long>(std::max(0.0, seconds) + 0.5);
    if (s >= 3600)
        std::snprintf(out, size, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(out, size, "%lld:%02lld", s / 60, s % 60);
}
} // namespace

void ProgressBar::Draw(bool last) {
    const std::uint64_t deals = counters_.deals.load(std::memory_order_relaxed);
    const double share = ShareDone(sessions_, dealsPerSession_,
                                   counters_.sessionsDone.load(std::memory_order_relaxed), deals,
                                   counters_.dealsOfDone.load(std::memory_order_relaxed));
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double rate = elapsed > 0 ? static_cast<double>(deals) / elapsed : 0;
    constexpr int kWidth = 30;
    char bar[kWidth + 1];
    // Truncated: a share of 0.5 fills 15 of the 30 cells with '#'.
    const int filled = static_cast<int>(share * kWidth);
    for (int i = 0; i < kWidth; ++i)
        bar[i] = i < filled ? '#' : '.';
    bar[kWidth] = 0;
    char time[32];
    char text[160];
    if (computed_) {
        // The time left assumes the pace so far continues: 60 s elapsed at a share of 0.25 gives
        // 180 s, "3:00".
        FormatDuration(time, sizeof time,
                       last        ? elapsed
                       : share > 0 ? elapsed * (1 - share) / share
                                   : 0);
        if (last)
            std::snprintf(text, sizeof text, "%llu deals computed in %s",
                          static_cast<unsigned long long>(deals), time);
        else
            std::snprintf(text, sizeof text, "[%s] %3.0f%%  deal %llu of %llu  %s left", bar,
                          share * 100, static_cast<unsigned long long>(deals),
                          static_cast<unsigned long long>(dealsPerSession_), time);
    } else if (last) {
        FormatDuration(time, sizeof time, elapsed);
        std::snprintf(text, sizeof text, "%llu deals in %s (%.2f M deals/s)",
                      static_cast<unsigned long long>(deals), time, rate / 1e6);
    } else {
        // With nothing done yet there is no pace to estimate from, so "?" is shown.
        if (share > 0)
            FormatDuration(time, sizeof time, elapsed * (1 - share) / share);
        else
            std::snprintf(time, sizeof time, "?");
        std::snprintf(text, sizeof text, "[%s] %3.0f%%  %.2f M deals/s  %s left", bar, share * 100,
                      rate / 1e6, time);
    }
    // drawn_ keeps this text's length so the next redraw on a dumb terminal covers it; the last
    // line ends with a newline.
    const std::string line = RedrawLine(text, drawn_, dumb_) + (last ? "\n" : "");
    drawn_ = std::string_view(text).size();
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace qv::sim
