// SPDX-License-Identifier: GPL-3.0-or-later
#include "Summary.h"

#include "Figures.h"
#include "engine/Counter.h"

namespace qv::sim {

namespace {
double AsDouble(std::uint64_t n) {
    return static_cast<double>(n);
}
} // namespace

Summary Summarise(const std::vector<SessionRecord>& sessions) {
    Summary s;
    s.sessions = sessions.size();
    // The deals' spreads, session by session in session order: a merge of split runs takes
    // them in the same order as the one run, and gives the same figures.
    Moments change, flatDeals;
    double flat = 0;
    double units = 0;
    std::uint64_t broke = 0, ruined = 0;
    std::vector<std::uint64_t> ends(SessionEnds().size());
    for (const SessionRecord& r : sessions) {
        // Many sessions of up to 2^64 - 1 deals each: a count that does not fit stays at the top.
        s.deals = SumUp(s.deals, r.deals);
        s.totalBet += r.totalBet;
        s.net += r.Net();
        flat += r.flatResult;
        const double deals = AsDouble(r.deals);
        if (r.deals != 0) {
            change.Combine(deals, r.Net() / deals, r.changeSpread);
            flatDeals.Combine(deals, r.flatResult / deals, r.flatSpread);
        }
        if (r.initialUnit != 0) units += r.Net() / r.initialUnit;
        s.wins = SumUp(s.wins, r.wins);
        s.losses = SumUp(s.losses, r.losses);
        s.pushes = SumUp(s.pushes, r.Pushes());
        s.upperResets = SumUp(s.upperResets, r.upperResets);
        s.lowerResets = SumUp(s.lowerResets, r.lowerResets);
        for (std::size_t i = 0; i < ends.size(); ++i)
            ends[i] += SessionEnds()[i]->of(r) != 0;
        broke += r.WentBroke();
        ruined += r.Ruined();
    }
    const double n = AsDouble(s.deals);
    if (s.deals != 0) {
        s.perDeal = s.net / n;
        s.perDealSe = change.StandardErrorOfMean();
        s.perUnitPerDeal = units / n;
        s.flatPerDeal = flat / n;
        s.flatPerDealSe = flatDeals.StandardErrorOfMean();
    }
    if (s.totalBet != 0) s.perMoneyBet = s.net / s.totalBet;
    for (std::uint64_t count : ends)
        s.ends.push_back(ShareOf(count, s.sessions));
    s.wentBroke = ShareOf(broke, s.sessions);
    s.ruined = ShareOf(ruined, s.sessions);

    for (const Figure* figure : FiguresOverSessions())
        s.figures.push_back(DescribeFigure(*figure, sessions));
    return s;
}

} // namespace qv::sim
