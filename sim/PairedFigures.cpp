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

// A figure's linearised value of each session: for a ratio R = sum(top) / sum(bottom),
// (top - R bottom) / mean(bottom), whose mean is 0 and whose standard error over sessions is
// the ratio's (the delta method); for a mean, top less the mean.
struct Linearised {
    double value = 0;
    std::vector<double> terms;
};

Linearised Linearise(const ComparedFigure& f, std::span<const SessionRecord> side) {
    Linearised l;
    auto bottom = f.bottom ? f.bottom : One;
    double top = 0, under = 0;
    for (const SessionRecord& r : side) {
        top += f.top(r);
        under += bottom(r);
    }
    if (side.empty() || under == 0) return l;
    l.value = top / under;
    const double meanBottom = under / AsDouble(side.size());
    l.terms.reserve(side.size());
    for (const SessionRecord& r : side)
        l.terms.push_back((f.top(r) - l.value * bottom(r)) / meanBottom);
    return l;
}

double SeOfMean(std::span<const double> values) {
    return values.empty() ? 0 : SampleSd(values) / std::sqrt(AsDouble(values.size()));
}

} // namespace

const std::array<ComparedFigure, 10> kComparedFigures = {{
    {"risk_of_ruin", "bust rate (risk of ruin)", FigureKind::Ratio,
     [](const SessionRecord& r) { return r.Ruined() ? 1.0 : 0.0; }, nullptr},
    {"stopped_at_upper_limit", "reached the upper limit", FigureKind::Ratio,
     [](const SessionRecord& r) { return r.stop == StopKind::Upper ? 1.0 : 0.0; }, nullptr},
    {"final_bankroll", "final bankroll, mean", FigureKind::Money,
     [](const SessionRecord& r) { return r.finalBankroll; }, nullptr},
    {"result_per_deal", "net result per deal", FigureKind::PerDeal,
     [](const SessionRecord& r) { return r.Net(); },
     [](const SessionRecord& r) { return AsDouble(r.deals); }},
    {"result_per_money_bet", "net result per money bet", FigureKind::Ratio,
     [](const SessionRecord& r) { return r.Net(); },
     [](const SessionRecord& r) { return r.totalBet; }},
    {"total_bet", "total bet, mean", FigureKind::Money,
     [](const SessionRecord& r) { return r.totalBet; }, nullptr},
    {"largest_bet", "largest bet, mean", FigureKind::Money,
     [](const SessionRecord& r) { return r.largestBet; }, nullptr},
    {"longest_loss_streak", "longest losing streak, mean", FigureKind::Count,
     [](const SessionRecord& r) { return AsDouble(r.longestLossStreak); }, nullptr},
    {"deepest_drawdown", "deepest drawdown, mean", FigureKind::Money,
     [](const SessionRecord& r) { return r.deepestDrawdown; }, nullptr},
    {"deals", "deals played, mean", FigureKind::Count,
     [](const SessionRecord& r) { return AsDouble(r.deals); }, nullptr},
}};

Estimate EstimateOf(const ComparedFigure& figure, std::span<const SessionRecord> side) {
    const Linearised l = Linearise(figure, side);
    return {l.value, SeOfMean(l.terms)};
}

Difference DifferenceOf(const ComparedFigure& figure, std::span<const SessionRecord> side,
                        std::span<const SessionRecord> base) {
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
    return d;
}

} // namespace qv::sim
