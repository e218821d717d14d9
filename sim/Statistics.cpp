// SPDX-License-Identifier: GPL-3.0-or-later
#include "Statistics.h"

#include <cmath>

namespace qv::sim {

double Mean(std::span<const double> values) {
    // Empty gives 0 rather than dividing by zero.
    if (values.empty()) return 0;
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

double SampleSd(std::span<const double> values) {
    // n - 1 would be 0 for a single value.
    if (values.size() < 2) return 0;
    const double mean = Mean(values);
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

double Percentile(std::span<const double> sorted, double p) {
    if (sorted.empty()) return 0;
    // With 5 values, p 25 gives rank 1.0 (exactly sorted[1]), and p 90 gives rank 3.6, so 60% of
    // the way from sorted[3] to sorted[4].
    const double rank = (static_cast<double>(sorted.size()) - 1) * p / 100.0;
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // At p 100, below is the last index, so above is held there rather than read past the end.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = rank - static_cast<double>(below);
    return sorted[below] + fraction * (sorted[above] - sorted[below]);
}

Distribution Describe(std::vector<double> values) {
    Distribution d;
    d.count = values.size();
    if (values.empty()) return d;
    d.mean = Mean(values);
    d.sd = SampleSd(values);
    // values is taken by value, so sorting it for min, max and percentiles leaves the caller's
    // order alone.
    d.se = d.sd / std::sqrt(static_cast<double>(values.size()));
    std::sort(values.begin(), values.end());
    d.min = values.front();
    d.max = values.back();
    d.p5 = Percentile(values, 5);
    d.p25 = Percentile(values, 25);
    d.p50 = Percentile(values, 50);
    d.p75 = Percentile(values, 75);
    d.p95 = Percentile(values, 95);
    return d;
}

Share ShareOf(std::uint64_t count, std::uint64_t total) {
    Share s;
    s.count = count;
    if (total == 0) return s;
    const auto n = static_cast<double>(total);
    s.share = static_cast<double>(count) / n;
    // The binomial standard error of a share; total 0 returns share and se 0.
    s.se = std::sqrt(s.share * (1 - s.share) / n);
    return s;
}

double StandardError(double sum, double sumOfSquares, double n) {
    if (n < 2) return 0;
    // Cancellation can leave the difference slightly below zero; the clamp keeps sqrt from getting
    // a negative.
    const double variance = std::max(0.0, (sumOfSquares - sum * sum / n) / (n - 1));
    return std::sqrt(variance / n);
}

void Moments::Combine(double n, double groupMean, double groupM2) {
    // An empty group changes nothing; this also keeps total from being 0 when count is 0.
    if (n <= 0) return;
    const double total = count + n;
    const double d = groupMean - mean;
    mean += d * (n / total);
    // Two groups {0,2} (count 2, mean 1, m2 2) and {4,6} (n 2, mean 5, m2 2) give d 4, mean 3, m2
    // 2 + 2 + 16 * 4/4 = 20, the m2 of 0, 2, 4, 6.
    m2 += groupM2 + d * d * (count * n / total);
    count = total;
}

double Moments::StandardErrorOfMean() const {
    if (count < 2) return 0;
    // Same clamp as StandardError: m2 is kept non-negative before sqrt.
    return std::sqrt(std::max(0.0, m2) / (count - 1) / count);
}

} // namespace qv::sim
