// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairedFigures.h"

#include <cmath>
#include <vector>

#include "Statistics.h"

namespace qv::sim {

namespace {

double One(const SessionRecord&) {
    return 1;
}

double AsDouble(std::uint64_t n) {
    return static_cast<double>(n);
}

// A figure's linearised value of each session: for a ratio R = sum(of) / sum(per),
// (of - R per) / mean(per), whose mean is 0 and whose standard error over sessions is the
// ratio's (the delta method); for a mean, the session's figure less the mean.
struct Linearised {
    double value = 0;
    std::vector<double> terms;
};

Linearised Linearise(const Figure& f, std::span<const SessionRecord> side) {
    Linearised l;
    auto per = f.per ? f.per : One;
    double of = 0, under = 0;
    for (const SessionRecord& r : side) {
        of += f.of(r);
        under += per(r);
    }
    if (side.empty() || under == 0) return l;
    l.value = of / under;
    const double meanPer = under / AsDouble(side.size());
    l.terms.reserve(side.size());
    for (const SessionRecord& r : side)
        l.terms.push_back((f.of(r) - l.value * per(r)) / meanPer);
    return l;
}

double SeOfMean(std::span<const double> values) {
    return values.empty() ? 0 : SampleSd(values) / std::sqrt(AsDouble(values.size()));
}

} // namespace

Estimate EstimateOf(const Figure& figure, std::span<const SessionRecord> side,
                    const Estimate* edge) {
    const Linearised l = Linearise(figure, side);
    const Estimate e{l.value, SeOfMean(l.terms)};
    if (!figure.timesEdge) return e;
    if (!edge) return {};
    return {edge->value * e.value, std::hypot(edge->value * e.se, edge->se * e.value)};
}

Difference DifferenceOf(const Figure& figure, std::span<const SessionRecord> side,
                        std::span<const SessionRecord> base, const Estimate* edge) {
    Linearised a = Linearise(figure, side);
    const Linearised b = Linearise(figure, base);
    Difference d;
    d.value = a.value - b.value;
    const double seA = SeOfMean(a.terms);
    const double seB = SeOfMean(b.terms);
    d.unpairedSe = std::sqrt(seA * seA + seB * seB);
    if (a.terms.size() == b.terms.size()) {
        for (std::size_t i = 0; i < a.terms.size(); ++i)
            a.terms[i] -= b.terms[i];
        d.pairedSe = SeOfMean(a.terms);
    }
    if (!figure.timesEdge) return d;
    const double scale = edge ? edge->value : 0;
    return {scale * d.value, std::fabs(scale) * d.pairedSe, std::fabs(scale) * d.unpairedSe};
}

} // namespace qv::sim
