// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running figures of a session (streaks, peak and drawdown) and the statistics of many
// sessions (mean, spread, percentiles).

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace qv::sim {

// Longest runs of won and lost deals. A pushed deal neither extends nor breaks a run, as the
// table's own streak counters treat it.
class StreakTracker {
public:
    void Won() {
        winRun_ = lastWon_ ? winRun_ + 1 : 1;
        lastWon_ = true;
        longestWin_ = std::max(longestWin_, winRun_);
    }
    void Lost() {
        lossRun_ = lastWon_ ? 1 : lossRun_ + 1;
        lastWon_ = false;
        longestLoss_ = std::max(longestLoss_, lossRun_);
    }
    std::uint64_t LongestWin() const { return longestWin_; }
    std::uint64_t LongestLoss() const { return longestLoss_; }

private:
    std::uint64_t winRun_ = 0;
    std::uint64_t lossRun_ = 0;
    std::uint64_t longestWin_ = 0;
    std::uint64_t longestLoss_ = 0;
    bool lastWon_ = false;
};

// Highest and lowest bankroll, and the deepest fall from a peak to a later low.
class PeakTracker {
public:
    explicit PeakTracker(double start) : peak_(start), lowest_(start) {}
    void Add(double bankRoll) {
        peak_ = std::max(peak_, bankRoll);
        lowest_ = std::min(lowest_, bankRoll);
        deepest_ = std::max(deepest_, peak_ - bankRoll);
    }
    double Peak() const { return peak_; }
    double Lowest() const { return lowest_; }
    double DeepestDrawdown() const { return deepest_; }

private:
    double peak_;
    double lowest_;
    double deepest_ = 0;
};

double Mean(std::span<const double> values);
// The sample standard deviation (n - 1 in the denominator); 0 for fewer than two values.
double SampleSd(std::span<const double> values);
// Percentile p (0..100) of sorted values, interpolated linearly between the two nearest ranks
// (rank (n - 1) p / 100, counted from 0).
double Percentile(std::span<const double> sorted, double p);

// Mean, spread and percentiles of one figure over the sessions of a run.
struct Distribution {
    std::size_t count = 0;
    double mean = 0;
    double sd = 0; // sample standard deviation
    double se = 0; // standard error of the mean, sd / sqrt(count)
    double min = 0;
    double p5 = 0;
    double p25 = 0;
    double p50 = 0;
    double p75 = 0;
    double p95 = 0;
    double max = 0;
};
Distribution Describe(std::vector<double> values);

// A share of sessions with its standard error, sqrt(p (1 - p) / n).
struct Share {
    std::uint64_t count = 0;
    double share = 0;
    double se = 0;
};
Share ShareOf(std::uint64_t count, std::uint64_t total);

// Standard error of the mean of n values whose sum and sum of squares are given. Taking the
// square of the sum from the sum of squares loses the digits of a small spread about a large
// mean: Moments keeps them.
double StandardError(double sum, double sumOfSquares, double n);

// The count, mean and sum of squared distances from the mean of values, taken one value at a
// time (Welford's update) or a group at a time (Chan's combination of groups): neither
// subtracts two large sums, so the spread keeps its digits however far the mean is from 0.
struct Moments {
    double count = 0;
    double mean = 0;
    double m2 = 0; // the sum of squared distances from the mean

    void Add(double value) {
        count += 1;
        const double d = value - mean;
        mean += d / count;
        m2 += d * (value - mean);
    }
    // Takes in a group of n values of that mean and sum of squared distances.
    void Combine(double n, double groupMean, double groupM2);
    // The standard error of the mean, sqrt(variance / count); 0 for fewer than two values.
    double StandardErrorOfMean() const;
};

} // namespace qv::sim
