// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactReport.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/TextFormat.h"
#include "sim/JsonWriter.h"

namespace qv::sim {

namespace {

// The percentiles are in percent and are divided by 100 for FinalPercentile: 25 asks for 0.25.
constexpr std::array<double, 9> kPercentiles = {1, 5, 10, 25, 50, 75, 90, 95, 99};
// The rows of the bust rate against deals in the text.
constexpr std::uint64_t kBustRows = 10;

// The sign goes before the dollar sign: -3.5 prints "-$3.50".
std::string Dollars(double amount) {
    return amount < 0 ? Formatted("-$%.2f", -amount) : Formatted("$%.2f", amount);
}

// share is a fraction: 0.0123 prints "1.2300 %".
std::string Percent(double share) {
    return Formatted("%.4f %%", 100 * share);
}

void WriteHeader(std::ostream& out, const ExactReport& r) {
    out << "quorvane-sim exact: " << r.optionsFile << " (rules " << r.rules << "), up to "
        << r.deals << (r.deals == 1 ? " deal" : " deals") << " a session\n"
        << "Computed, not sampled, for a continuous shuffle: every deal is dealt from a full "
           "shoe.\n";
    // Penetration 0 stands for a continuous shuffle, so the note appears only when the file deals
    // shoes to a cut card.
    if (r.penetration > 0)
        out << "The options file deals a shoe to " << r.penetration
            << " %; this answer is for a continuous shuffle. A cut card moves the game's edge a "
               "little: for the shoe game itself, deal sessions with \"quorvane-sim run\".\n";
    // A negative stop limit prints "none".
    out << "Start: bankroll " << Dollars(r.sessions.startBankroll) << ", first bet "
        << Dollars(r.firstBet) << "; upper stop limit "
        << (r.upperStop >= 0 ? Dollars(r.upperStop) : "none") << ", lower stop limit "
        << (r.lowerStop >= 0 ? Dollars(r.lowerStop) : "none") << ".\n"
        << (r.floor ? "A session ends when the bankroll cannot cover the next bet.\n"
                    : "No floor: a session bets on below zero.\n")
        << Formatted("One deal at a flat bet: %+.5f bets on average, standard deviation %.4f.\n",
                     r.dealMean, r.dealDeviation);
}

void WriteEnds(std::ostream& out, const ExactReport& r) {
    const exact::SessionEnds& e = r.sessions.ends;
    // The last two lines repeat figures from above: the bust rate is what e.Bust() reports, and
    // the upper limit reached is e.upperStop again.
    out << "\nSessions that end\n"
        << Formatted("  %-34s %12s\n", "at the floor", Percent(e.floor).c_str())
        << Formatted("  %-34s %12s\n", "at the lower stop limit", Percent(e.lowerStop).c_str())
        << Formatted("  %-34s %12s\n", "at the upper stop limit", Percent(e.upperStop).c_str())
        << Formatted("  %-34s %12s\n", "at the deal limit", Percent(e.dealLimit).c_str())
        << Formatted("  %-34s %12s\n", "Bust rate (floor or lower stop)", Percent(e.Bust()).c_str())
        << Formatted("  %-34s %12s\n", "Upper limit reached", Percent(e.upperStop).c_str());
}

void WriteMoney(std::ostream& out, const ExactReport& r) {
    const exact::SessionDistribution& s = r.sessions;
    out << "\nFinal bankroll: mean " << Dollars(s.meanFinalBankroll) << "\n  percentiles";
    for (double p : kPercentiles)
        out << Formatted(" %g%% %s", p, Dollars(s.FinalPercentile(p / 100)).c_str());
    out << "\nMean total bet " << Dollars(s.meanTotalBet) << "; result per money bet "
        << Formatted("%+.4f %%", 100 * s.ResultPerMoneyBet()) << "\n";
}

void WriteBustByDeals(std::ostream& out, const ExactReport& r) {
    out << "\nBust rate against deals\n" << Formatted("  %10s %12s\n", "deals", "bust rate");
    const auto& bust = r.sessions.bustByDeals;
    // There are at most kBustRows rows, evenly spaced, and the last row is always r.deals. For
    // example, 25 deals give rows at 2, 5, 7, 10, 12, 15, 17, 20, 22, 25; 3 deals give 1, 2, 3; 0
    // deals give no rows.
    const std::uint64_t rows = std::min<std::uint64_t>(kBustRows, r.deals);
    for (std::uint64_t i = 1; i <= rows; ++i) {
        const std::uint64_t deal = r.deals * i / rows;
        out << Formatted("  %10llu %12s\n", static_cast<unsigned long long>(deal),
                         Percent(bust[deal]).c_str());
    }
}

} // namespace

void WriteExactText(std::ostream& out, const ExactReport& r) {
    WriteHeader(out, r);
    WriteEnds(out, r);
    WriteMoney(out, r);
    WriteBustByDeals(out, r);
    // The closing line reports how far the computed chances are from summing to 1 and how much was
    // left out below the negligible threshold.
    out << "\n"
        << r.sessions.mostStates << " betting states carried at most; the chances of every deal "
        << Formatted("add up to 1 within %.1e; left out, in states of a chance below %.0e: "
                     "%.1e in all.\n",
                     r.sessions.largestStray, r.negligible, r.sessions.leftOut);
}

void WriteExactJson(std::ostream& out, const ExactReport& r) {
    const exact::SessionDistribution& s = r.sessions;
    JsonWriter j(out);
    auto number = [&j](std::string_view key, double v) { j.Member(key, [&] { j.Number(v); }); };
    j.BeginObject();
    j.Member("optionsFile", [&] { j.String(r.optionsFile); });
    j.Member("rules", [&] { j.String(r.rules); });
    j.Member("computedFor", [&] { j.String("continuous shuffle"); });
    // Penetration is 0 for a continuous shuffle; otherwise it is the file's percent.
    j.Member("penetration", [&] { j.Integer(static_cast<std::uint64_t>(r.penetration)); });
    j.Member("dealsPerSession", [&] { j.Integer(r.deals); });
    j.Member("floor", [&] { j.String(r.floor ? "on" : "off"); });
    number("startBankroll", s.startBankroll);
    number("firstBet", r.firstBet);
    number("dealMean", r.dealMean);
    j.Key("ends");
    j.BeginObject(true);
    number("floor", s.ends.floor);
    number("lowerStop", s.ends.lowerStop);
    number("upperStop", s.ends.upperStop);
    number("dealLimit", s.ends.dealLimit);
    j.EndObject();
    // bustRate and upperLimitReached repeat figures from ends, matching the text's last two lines
    // under "Sessions that end".
    number("bustRate", s.ends.Bust());
    number("upperLimitReached", s.ends.upperStop);
    number("meanFinalBankroll", s.meanFinalBankroll);
    j.Key("finalBankrollPercentiles");
    j.BeginObject(true);
    for (double p : kPercentiles)
        number(Formatted("%g", p), s.FinalPercentile(p / 100));
    j.EndObject();
    number("meanTotalBet", s.meanTotalBet);
    number("resultPerMoneyBet", s.ResultPerMoneyBet());
    j.Key("bustByDeals");
    j.BeginArray(true);
    // The JSON holds every entry of bustByDeals, not only the rows the text picks.
    for (double b : s.bustByDeals)
        j.Number(b);
    j.EndArray();
    j.Member("mostStates", [&] { j.Integer(s.mostStates); });
    number("largestStray", s.largestStray);
    number("leftOut", s.leftOut);
    j.EndObject();
    out << "\n";
}

} // namespace qv::sim
