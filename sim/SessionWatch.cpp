// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionWatch.h"

#include <algorithm>

namespace qv::sim {

SessionWatch::SessionWatch(const std::atomic<bool>* stop, std::span<float> checkpoints,
                           std::uint64_t every)
    : stop_(stop), checkpoints_(checkpoints), every_(std::max<std::uint64_t>(every, 1)) {}

std::uint64_t SessionWatch::NextDue(std::uint64_t deal) const {
    std::uint64_t due = UINT64_MAX;
    // The next multiple of kStopStep after deal: deal 5000 gives 8192.
    if (stop_) due = (deal / kStopStep + 1) * kStopStep;
    const std::uint64_t point = deal / every_ + 1;
    // A checkpoint is scheduled only while it has a slot: with every 100 and 5 slots, deal 350
    // gives point 4 (due at 400), but deal 450 gives point 5 and no checkpoint.
    if (point < checkpoints_.size()) due = std::min(due, point * every_);
    return due;
}

std::uint64_t SessionWatch::Start(double bankRoll) {
    if (!checkpoints_.empty()) checkpoints_[0] = static_cast<float>(bankRoll);
    return NextDue(0);
}

std::uint64_t SessionWatch::At(std::uint64_t deal, double bankRoll) {
    // At is also called at stop-look deals, so the bankroll is stored only at exact multiples of
    // every that have a slot.
    if (deal % every_ == 0 && deal / every_ < checkpoints_.size())
        checkpoints_[deal / every_] = static_cast<float>(bankRoll);
    if (stop_ && stop_->load(std::memory_order_relaxed)) {
        stopped_ = true;
        // 0 means stop, because the runner counts deals from 1.
        return 0;
    }
    return NextDue(deal);
}

void SessionWatch::Finish(std::uint64_t deal, double bankRoll) {
    // The checkpoints after the last deal hold what the session ended with.
    const std::uint64_t first = deal / every_ + 1;
    for (std::uint64_t i = first; i < checkpoints_.size(); ++i)
        checkpoints_[i] = static_cast<float>(bankRoll);
}

} // namespace qv::sim
