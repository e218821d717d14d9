// SPDX-License-Identifier: GPL-3.0-or-later
// The whole outcome distribution of a deal against the table: deals many deals of one rule
// set's chart from a continuous shuffle, counts each ending (player 1's row results and rows in
// play), and sets the counts beside the analysis's probabilities: each ending's z and a
// chi-square over the endings expected at least 20 times.
//
//   exact_endings [--rules 2sdn] [--deals N] [--players K] [--seed S] [--data DIR] [--all]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/Table.h"
#include "exact/DealDistribution.h"

namespace {

using Key = std::pair<std::array<float, 4>, int>;
using Counts = std::map<Key, long long>;

// The run's settings, filled in by Parse; without arguments it deals 100 million deals of the 2sdn
// rules to one player from seed 1.
struct Run {
    std::string rules = "2sdn";
    std::string data = QUORVANE_SHIPPED_DATA;
    long long deals = 100'000'000;
    int players = 1;
    std::uint64_t seed = 1;
    bool all = false;
};

std::optional<Run> Parse(int argc, char** argv) {
    Run run;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Each option that takes a value reads the next argument and skips it with ++i; a value
        // missing at the end reads as empty.
        const char* v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--rules")
            run.rules = v, ++i;
        else if (a == "--deals")
            run.deals = std::atoll(v), ++i;
        else if (a == "--players")
            run.players = std::atoi(v), ++i;
        else if (a == "--seed")
            run.seed = std::strtoull(v, nullptr, 10), ++i;
        else if (a == "--data")
            run.data = v, ++i;
        else if (a == "--all")
            run.all = true;
        else {
            std::fprintf(stderr, "exact_endings: unknown argument %s\n", a.c_str());
            return std::nullopt;
        }
    }
    // A negative or zero deal count is refused here, as is a rule name RulesNamed does not know,
    // so SettingsFor can dereference RulesNamed without checking.
    if (run.deals <= 0 || !qv::exact::RulesNamed(run.rules)) {
        std::fprintf(stderr, "exact_endings: no rules %s or no deals\n", run.rules.c_str());
        return std::nullopt;
    }
    return run;
}

qv::SettingsImage SettingsFor(const Run& run) {
    qv::SettingsImage s = qv::DefaultSettings();
    qv::exact::SetRules(s, *qv::exact::RulesNamed(run.rules));
    // Penetration 0 is the continuous shuffle that the counts are compared against.
    s[qv::game::Penetration] = 0;
    s[qv::game::NumPlayers] = static_cast<std::uint8_t>(run.players);
    s[qv::game::ULGroup] = 0;
    s[qv::game::LLGroup] = 0;
    return s;
}

Counts CountEndings(qv::Table& table, long long deals) {
    Counts counts;
    table.RunAutomatic(static_cast<std::uint64_t>(deals), [&](const qv::DealOutcome& deal) {
        int rows = 1;
        // Row r counts as in play when the first slot of its block of kRowSlots holds a card, so a
        // deal with cards only at slots 0 and kRowSlots counts 2 rows.
        while (rows < 4 && table.Cards()[static_cast<std::size_t>(rows * qv::kRowSlots)] != 0)
            ++rows;
        // The key pairs the row results with the rows in play, the same pair each DealEnding
        // carries, so Report can look endings up directly.
        ++counts[{deal.rows, rows}];
    });
    return counts;
}

void Report(const Run& run, const qv::exact::DealDistribution& exact, const Counts& counts) {
    const double n = static_cast<double>(run.deals);
    double chi2 = 0, worst = 0;
    int bins = 0;
    long long matched = 0;
    for (const qv::exact::DealEnding& e : exact.endings) {
        const auto it = counts.find({e.rows, e.rowsInPlay});
        const long long seen = it == counts.end() ? 0 : it->second;
        // Only dealt endings the analysis also lists are summed here; the rest of the deals are
        // reported below as deals on endings not computed.
        matched += seen;
        const double expected = e.probability * n;
        // A binomial z: with p 0.01 over a million deals, expected is 10000 and its sd is about
        // 99.5, so 10300 seen gives z of about +3.02 and is printed.
        const double z = (seen - expected) / std::sqrt(expected * (1 - e.probability));
        // Rare endings are left out of the chi-square and the largest |z|, since with few expected
        // counts their z is far from normal.
        if (expected >= 20) {
            chi2 += (seen - expected) * (seen - expected) / expected;
            ++bins;
            worst = std::max(worst, std::fabs(z));
        }
        if (run.all || (expected >= 20 && std::fabs(z) > 3))
            std::printf("  %5.1f %5.1f %5.1f %5.1f  rows %d  p %.3e  dealt %.3e  z %+.2f\n",
                        e.rows[0], e.rows[1], e.rows[2], e.rows[3], e.rowsInPlay, e.probability,
                        seen / n, z);
    }
    std::printf("%s: %lld deals, %zu endings computed, %zu dealt, %lld deals on endings not "
                "computed\n",
                run.rules.c_str(), run.deals, exact.endings.size(), counts.size(),
                run.deals - matched);
    // A chi-square with df degrees of freedom has mean df and sd sqrt(2 df), so a sound table
    // lands within a few sd of df.
    std::printf("chi-square %.1f over %d endings expected 20 times or more (df %d, sd %.1f); "
                "largest |z| %.2f\n",
                chi2, bins, bins - 1, std::sqrt(2.0 * (bins - 1)), worst);
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Run> run = Parse(argc, argv);
    if (!run) return 2;
    qv::NullView view;
    qv::Table table(view, run->seed, SettingsFor(*run), run->data);
    // The table is built first so the chart it actually loaded is the one checked; a non-empty
    // problem ends the run with status 1.
    if (const std::string problem = qv::exact::ChartProblem(table.ChartInUse()); !problem.empty()) {
        std::fprintf(stderr, "exact_endings: %s\n", problem.c_str());
        return 1;
    }
    // The rules are read back from the table's options, so the analysis uses the settings the
    // table plays.
    const qv::exact::DealDistribution exact =
        qv::exact::ComputeDealDistribution(qv::exact::RulesOf(table.Options()), table.ChartInUse());
    Report(*run, exact, CountEndings(table, run->deals));
    return 0;
}
