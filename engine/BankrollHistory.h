// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bankroll after every deal of a test, kept in a bounded number of buckets: each bucket
// covers a stretch of consecutive deals and holds the lowest, highest and last bankroll of it.
// Buckets start one deal wide; when all of them are used, neighbouring pairs are merged and
// the width doubles, so the memory stays fixed however long the test runs and every bucket's
// lowest and highest values stay exact.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

struct BankrollBucket {
    std::uint64_t firstDeal = 0; // deals are numbered from 1
    std::uint64_t deals = 0;
    double low = 0;
    double high = 0;
    double last = 0;

    std::uint64_t LastDeal() const { return firstDeal + deals - 1; }
};

class BankrollHistory {
public:
    // Never more buckets than this; after the first merge, never fewer than half of it.
    static constexpr std::size_t kMaxBuckets = 2048;

    BankrollHistory() : buckets_(kMaxBuckets) {}

    // The bankroll at the end of the next deal. No allocation; a merge of all the buckets
    // runs each time the deal count doubles past kMaxBuckets.
    void Add(double bankroll) {
        if (used_ == 0 || buckets_[used_ - 1].deals == width_) {
            if (used_ == kMaxBuckets) MergePairs();
            buckets_[used_++] = {deals_ + 1, 1, bankroll, bankroll, bankroll};
        } else {
            BankrollBucket& b = buckets_[used_ - 1];
            ++b.deals;
            b.low = std::min(b.low, bankroll);
            b.high = std::max(b.high, bankroll);
            b.last = bankroll;
        }
        ++deals_;
    }

    // Forgets every deal, for a new test.
    void Clear();

    // The buckets in deal order: contiguous, all DealsPerBucket() wide but the last, which may
    // be narrower.
    std::span<const BankrollBucket> Buckets() const { return {buckets_.data(), used_}; }
    std::uint64_t Deals() const { return deals_; }
    std::uint64_t DealsPerBucket() const { return width_; }

private:
    void MergePairs();

    std::vector<BankrollBucket> buckets_;
    std::size_t used_ = 0;
    std::uint64_t width_ = 1;
    std::uint64_t deals_ = 0;
};

} // namespace qv
