// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/BankrollHistory.h"

namespace qv {
namespace {

// A bankroll that moves by a whole bet of 1..10 either way each deal, with some pushes.
std::vector<double> RandomWalk(std::size_t deals, unsigned seed) {
    // A fixed seed makes each walk the same on every run.
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> step(-10, 10);
    std::vector<double> walk;
    walk.reserve(deals);
    double bankroll = 1000;
    for (std::size_t i = 0; i < deals; ++i) {
        // A step of 0 is a push, so the bankroll can stay the same.
        bankroll += step(gen);
        walk.push_back(bankroll);
    }
    return walk;
}

// Checks every bucket against the deals it claims to cover: the ranges follow each other from
// deal 1 to the last deal, and low, high and last are those of the walk over the range.
void ExpectBucketsMatch(const BankrollHistory& history, const std::vector<double>& walk) {
    const auto buckets = history.Buckets();
    ASSERT_EQ(history.Deals(), walk.size());
    ASSERT_LE(buckets.size(), BankrollHistory::kMaxBuckets);
    std::uint64_t next = 1;
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        const BankrollBucket& b = buckets[i];
        SCOPED_TRACE(i);
        // The first bucket starts at deal 1, and each later bucket starts right after the previous
        // bucket's last deal.
        ASSERT_EQ(b.firstDeal, next);
        ASSERT_GE(b.deals, 1u);
        if (i + 1 < buckets.size()) {
            // Every bucket but the last is full; only the last may hold fewer deals.
            ASSERT_EQ(b.deals, history.DealsPerBucket());
        }
        ASSERT_LE(b.deals, history.DealsPerBucket());
        // Deals are numbered from 1, so deal d is walk[d - 1]. With firstDeal 3 and 2 deals,
        // LastDeal is 4 and the range covers walk[2] and walk[3], with `to` one past the end.
        const auto from = walk.begin() + static_cast<std::ptrdiff_t>(b.firstDeal - 1);
        const auto to = walk.begin() + static_cast<std::ptrdiff_t>(b.LastDeal());
        const auto [low, high] = std::minmax_element(from, to);
        ASSERT_EQ(b.low, *low);
        ASSERT_EQ(b.high, *high);
        ASSERT_EQ(b.last, *(to - 1));
        next = b.LastDeal() + 1;
    }
    // Together the buckets cover every deal once, with no gap and no overlap.
    EXPECT_EQ(next, walk.size() + 1);
}

TEST(BankrollHistory, BucketsHoldTheExactLowHighAndLastOfTheirDeals) {
    // Around the first merges, and runs long enough to merge many times.
    const std::size_t lengths[] = {1, 2, 2047, 2048, 2049, 4096, 4097, 6000, 100'000, 1'000'003};
    // Each length gets its own seed, so no two walks are the same.
    unsigned seed = 1;
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(length);
        const std::vector<double> walk = RandomWalk(length, seed++);
        BankrollHistory history;
        for (const double bankroll : walk)
            history.Add(bankroll);
        ExpectBucketsMatch(history, walk);
    }
}

TEST(BankrollHistory, OneDealPerBucketUntilTheBucketsRunOut) {
    BankrollHistory history;
    for (std::size_t i = 0; i < BankrollHistory::kMaxBuckets; ++i)
        history.Add(static_cast<double>(i));
    EXPECT_EQ(history.DealsPerBucket(), 1u);
    EXPECT_EQ(history.Buckets().size(), BankrollHistory::kMaxBuckets);
    // With N buckets full, deal N + 1 merges pairs into N / 2 buckets of two deals each and opens
    // a new bucket for itself, giving N / 2 + 1 buckets that start at deal N + 1.
    history.Add(-1); // the first merge
    EXPECT_EQ(history.DealsPerBucket(), 2u);
    EXPECT_EQ(history.Buckets().size(), BankrollHistory::kMaxBuckets / 2 + 1);
    EXPECT_EQ(history.Buckets().back().firstDeal, BankrollHistory::kMaxBuckets + 1);
}

TEST(BankrollHistory, TenMillionDealsStayWithinTheBucketsAndKeepTheExtremes) {
    BankrollHistory history;
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> step(-10, 10);
    double bankroll = 1000, low = bankroll, high = bankroll;
    const std::uint64_t deals = 10'000'000;
    for (std::uint64_t i = 0; i < deals; ++i) {
        bankroll += step(gen);
        low = std::min(low, bankroll);
        high = std::max(high, bankroll);
        history.Add(bankroll);
    }
    const auto buckets = history.Buckets();
    EXPECT_EQ(history.Deals(), deals);
    EXPECT_LE(buckets.size(), BankrollHistory::kMaxBuckets);
    // After the merges, more than half of the buckets are still in use.
    EXPECT_GT(buckets.size(), BankrollHistory::kMaxBuckets / 2);
    EXPECT_EQ(buckets.back().LastDeal(), deals);
    EXPECT_EQ(buckets.back().last, bankroll);
    // Merging keeps each range's low and high, so the walk's overall extremes must still appear
    // among the buckets.
    double seenLow = buckets[0].low, seenHigh = buckets[0].high;
    for (const BankrollBucket& b : buckets) {
        seenLow = std::min(seenLow, b.low);
        seenHigh = std::max(seenHigh, b.high);
    }
    EXPECT_EQ(seenLow, low);
    EXPECT_EQ(seenHigh, high);
}

TEST(BankrollHistory, ClearStartsANewTestFromDealOne) {
    BankrollHistory history;
    for (const double bankroll : RandomWalk(10'000, 7))
        history.Add(bankroll);
    // After Clear, the next walk must number its deals from 1 again and match its buckets exactly.
    history.Clear();
    EXPECT_EQ(history.Deals(), 0u);
    EXPECT_TRUE(history.Buckets().empty());
    const std::vector<double> walk = RandomWalk(3000, 8);
    for (const double bankroll : walk)
        history.Add(bankroll);
    ExpectBucketsMatch(history, walk);
}

} // namespace
} // namespace qv
