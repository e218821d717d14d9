// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a study asks of a running session beyond its record: a stop request looked at every
// few thousand deals, so that Stop ends a study at once even in the middle of a long session,
// and the bankroll at checkpoints every K deals, from which the fan chart of a study is drawn.
//
// The session looks in only at the deals this asks for, with one comparison a deal.

#include <atomic>
#include <cstdint>
#include <span>

namespace qv::sim {

class SessionWatch {
public:
    // Deals between two looks at the stop request.
    static constexpr std::uint64_t kStopStep = 4096;

    // stop may be null (never stopped). checkpoints receives the bankroll at deals 0, every,
    // 2 every, ... (a session that ends sooner holds its final bankroll at the rest); it may be
    // empty.
    SessionWatch(const std::atomic<bool>* stop, std::span<float> checkpoints, std::uint64_t every);

    // Before the first deal: the first deal to look in at.
    std::uint64_t Start(double bankRoll);
    // At a deal that Start or At asked for: the next deal to look in at, or 0 when the session
    // must stop now.
    std::uint64_t At(std::uint64_t deal, double bankRoll);
    // After the last deal.
    void Finish(std::uint64_t deal, double bankRoll);

    // Whether the session was ended by a stop request before its end.
    bool Stopped() const { return stopped_; }

private:
    std::uint64_t NextDue(std::uint64_t deal) const;

    const std::atomic<bool>* stop_;
    std::span<float> checkpoints_;
    std::uint64_t every_;
    bool stopped_ = false;
};

} // namespace qv::sim
