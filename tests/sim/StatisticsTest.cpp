// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the report on small hand-made inputs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sim/DealSums.h"
#include "sim/Statistics.h"
#include "sim/Summary.h"

namespace qv::sim {
namespace {

TEST(Statistics, PercentilesInterpolateBetweenTheNearestRanks) {
    struct Case {
        const char* name;
        std::vector<double> values; // any order
        double p;
        double expected;
    };
    const Case cases[] = {
        {"median of an odd count", {5, 1, 3, 2, 4}, 50, 3},
        {"median of an even count", {4, 1, 3, 2}, 50, 2.5},
        {"5% of five values", {5, 1, 3, 2, 4}, 5, 1.2},
        {"95% of five values", {5, 1, 3, 2, 4}, 95, 4.8},
        {"25% falls on a rank", {10, 20, 30, 40, 50}, 25, 20},
        {"75% between ranks", {0, 10, 20, 30}, 75, 22.5},
        {"a single value", {7}, 95, 7},
        {"ties", {1, 1, 1, 9}, 50, 1},
    };
    for (const Case& c : cases) {
        const Distribution d = Describe(c.values);
        const double got = c.p == 5    ? d.p5
                           : c.p == 25 ? d.p25
                           : c.p == 50 ? d.p50
                           : c.p == 75 ? d.p75
                                       : d.p95;
        EXPECT_NEAR(got, c.expected, 1e-12) << c.name;
    }
}

TEST(Statistics, MeanSpreadAndStandardErrorOfTheMean) {
    const Distribution d = Describe({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_EQ(d.count, 8u);
    EXPECT_DOUBLE_EQ(d.mean, 5);
    EXPECT_NEAR(d.sd, std::sqrt(32.0 / 7), 1e-12); // sample standard deviation
    EXPECT_NEAR(d.se, d.sd / std::sqrt(8.0), 1e-12);
    EXPECT_EQ(d.min, 2);
    EXPECT_EQ(d.max, 9);

    const Distribution one = Describe({3});
    EXPECT_EQ(one.sd, 0);
    EXPECT_EQ(one.se, 0);

    // The same from sums, as the report pools the deals of many sessions.
    EXPECT_NEAR(StandardError(40, 232, 8), d.se, 1e-12);
    const Share s = ShareOf(3, 12);
    EXPECT_DOUBLE_EQ(s.share, 0.25);
    EXPECT_NEAR(s.se, std::sqrt(0.25 * 0.75 / 12), 1e-15);
}

TEST(Statistics, DrawdownIsTheDeepestFallFromAnEarlierPeak) {
    PeakTracker t(100);
    for (double b : {120.0, 90.0, 130.0, 70.0, 110.0})
        t.Add(b);
    EXPECT_EQ(t.Peak(), 130);
    EXPECT_EQ(t.Lowest(), 70);
    EXPECT_EQ(t.DeepestDrawdown(), 60); // 130 down to 70, not 130 - lowest-before-peak

    PeakTracker rising(100);
    for (double b : {50.0, 200.0, 190.0})
        rising.Add(b);
    EXPECT_EQ(rising.DeepestDrawdown(), 50); // from the start down to 50, larger than 10
    EXPECT_EQ(rising.Lowest(), 50);
}

TEST(Statistics, StreaksAreRunsOfWonOrLostDealsThatPushesDoNotBreak) {
    struct Case {
        const char* deals; // W won, L lost, P pushed
        std::uint64_t longestWin;
        std::uint64_t longestLoss;
    };
    const Case cases[] = {
        {"", 0, 0},        {"W", 1, 0},      {"LLL", 0, 3},       {"WWLWWW", 3, 1},
        {"WPWLLPL", 2, 3}, {"LWLWLW", 1, 1}, {"WWWLLLLWW", 3, 4},
    };
    for (const Case& c : cases) {
        StreakTracker t;
        for (const char* p = c.deals; *p; ++p) {
            if (*p == 'W') t.Won();
            if (*p == 'L') t.Lost();
        }
        EXPECT_EQ(t.LongestWin(), c.longestWin) << c.deals;
        EXPECT_EQ(t.LongestLoss(), c.longestLoss) << c.deals;
    }
}

// Sessions of up to 2^64 - 1 deals each: the totals of a run of several stop at the top
// instead of wrapping round to a small number.
TEST(Statistics, TotalsOfHugeSessionsStopAtTheTop) {
    constexpr std::uint64_t kTop = UINT64_MAX;
    SessionRecord r;
    r.deals = kTop;
    r.wins = kTop / 2;
    r.losses = kTop / 2;
    r.upperResets = kTop;
    r.lowerResets = 1;
    const Summary s = Summarise({r, r, r});
    EXPECT_EQ(s.deals, kTop);
    EXPECT_EQ(s.wins, kTop);
    EXPECT_EQ(s.losses, kTop);
    EXPECT_EQ(s.pushes, 3u);
    EXPECT_EQ(s.upperResets, kTop);
    EXPECT_EQ(r.Resets(), kTop);
    EXPECT_GT(s.figures[0].mean, 1e19); // deals played, per session
}

// A small spread about a large mean: the spread is taken about the mean (Welford's update in a
// session, Chan's combination of sessions), so it keeps its digits; the sum of squares less
// the square of the sum would lose them all. Sessions dealt apart give the figures of one run.
TEST(Statistics, TheSpreadOfDealsKeepsItsDigitsFarFromZero) {
    auto session = [](std::uint64_t number, std::initializer_list<double> changes) {
        DealSums sums(1e12);
        double bankroll = 1e12;
        for (double change : changes) {
            DealOutcome deal;
            deal.change = change;
            deal.rows = {1, 0, 0, 0};
            bankroll += change;
            sums.Add(deal, bankroll);
        }
        SessionRecord r;
        r.session = number;
        r.deals = changes.size();
        r.startBankroll = 1e12;
        r.finalBankroll = bankroll;
        sums.Fill(r);
        return r;
    };
    const std::vector<SessionRecord> sessions = {session(0, {1e9 + 1, 1e9 + 2, 1e9 + 3}),
                                                 session(1, {1e9 + 1, 1e9 + 2, 1e9 + 3})};
    EXPECT_EQ(sessions[0].changeSpread, 2);
    // Six changes of 1e9 + 1, 2, 3: a sum of squared distances 4 over 5, over 6 values.
    const Summary s = Summarise(sessions);
    EXPECT_NEAR(s.perDealSe, std::sqrt(0.8 / 6), 1e-12);
    EXPECT_EQ(s.flatPerDealSe, 0);

    Moments whole, split, other;
    for (double v : {3.0, 7.0, 1e15 + 5, -2.5, 11.0})
        whole.Add(v);
    for (double v : {3.0, 7.0})
        split.Add(v);
    for (double v : {1e15 + 5, -2.5, 11.0})
        other.Add(v);
    split.Combine(other.count, other.mean, other.m2);
    EXPECT_NEAR(split.m2, whole.m2, whole.m2 * 1e-15);
    EXPECT_NEAR(split.mean, whole.mean, whole.mean * 1e-15);
}

} // namespace
} // namespace qv::sim
