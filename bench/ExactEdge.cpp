// SPDX-License-Identifier: GPL-3.0-or-later
// The exact outcome distribution of a deal for each rule set's chart: the flat-bet result per
// deal, its standard deviation, the number of distinct endings and the time taken; with
// --endings every ending. With --splits, how far the analysis's splits are from splits followed
// card by card (CardByCardSplit): for each pair other than aces and tens that the chart splits
// against each up-card, the mean of the split both ways, and their difference weighted by the
// chance of the split, the analysis's error in the mean result per deal (slow: minutes for two
// decks).
//
//   exact_edge [--rules 6sdn,2hdl,...] [--data DIR] [--endings | --splits]

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/StrategyChart.h"
#include "exact/CardByCardSplit.h"
#include "exact/RuleSets.h"
#include "exact/SplitRows.h"

namespace {

using namespace qv::exact;

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        items.push_back(item);
    return items;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PrintDistribution(const std::string& name, const GameRules& rules,
                       const qv::StrategyChart& chart, bool endings) {
    const auto start = std::chrono::steady_clock::now();
    const DealDistribution d = ComputeDealDistribution(rules, chart);
    const double ms = 1000 * SecondsSince(start);
    std::printf("%-6s %+14.9f %12.6f %8zu %10.1f\n", name.c_str(), d.Mean(), d.StandardDeviation(),
                d.endings.size(), ms);
    if (!endings) return;
    for (const DealEnding& e : d.endings)
        std::printf("  %5.1f %5.1f %5.1f %5.1f  rows %d  %.6e\n", e.rows[0], e.rows[1], e.rows[2],
                    e.rows[3], e.rowsInPlay, e.probability);
}

// The analysis's mean of the split rows, per split.
double AnalysisMean(const RowRules& rules, int pair, int decks, DealerTable& dealer) {
    EndingTally tally;
    AddSplits({pair, 1.0}, rules, decks, dealer, tally);
    return tally.Distribution().Mean();
}

void CheckSplits(const std::string& name, const GameRules& rules, const qv::StrategyChart& chart) {
    const RankCounts full = RankCounts::Decks(rules.decks);
    const double n = full.total;
    double error = 0, weight = 0, largest = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int up = 0; up < kRanks; ++up) {
        DealerTable dealer(Without(full, cardset::One(up)), up, rules.hitsSoft17);
        const RowRules rowRules{&chart, up, true, rules.doubleAfterSplit, rules.lateSurrender};
        for (int pair = 0; pair < kTen; ++pair) {
            if (chart.At(9 - pair, up) != qv::ChartAction::Split) continue;
            const double dealt = full[pair] / n * (full[up] - (up == pair)) / (n - 1) *
                                 (full[pair] - 1 - (up == pair)) / (n - 2);
            const double exact = CardByCardSplit(rowRules, pair, dealer).Mean();
            const double analysis = AnalysisMean(rowRules, pair, rules.decks, dealer);
            error += dealt * (analysis - exact);
            weight += dealt;
            largest = std::max(largest, std::fabs(analysis - exact));
            std::printf("  %s up %d pair %d: analysis %+.8f, card by card %+.8f\n", name.c_str(),
                        up, pair, analysis, exact);
            std::fflush(stdout);
        }
    }
    std::printf("%-6s splits (not aces) %.5f of deals; error in the mean per deal %+.2e; largest "
                "per split %.2e (%.0f s)\n",
                name.c_str(), weight, error, largest, SecondsSince(start));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names = ChartRuleSets();
    std::string data = QUORVANE_SHIPPED_DATA;
    bool endings = false, splits = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rules" && i + 1 < argc)
            names = Split(argv[++i]);
        else if (a == "--data" && i + 1 < argc)
            data = argv[++i];
        else if (a == "--endings")
            endings = true;
        else if (a == "--splits")
            splits = true;
        else {
            std::fprintf(stderr, "usage: exact_edge [--rules 6sdn,...] [--data DIR] "
                                 "[--endings | --splits]\n");
            return 2;
        }
    }
    if (!splits)
        std::printf("%-6s %14s %12s %8s %10s\n", "rules", "mean/deal", "sd/deal", "endings", "ms");
    for (const std::string& name : names) {
        const auto rules = RulesNamed(name);
        qv::StrategyChart chart;
        const std::string file = rules ? data + "/" + ChartFileOf(*rules) : "";
        if (!rules || !qv::ReadChartFile(file, chart).Ok()) {
            std::fprintf(stderr, "exact_edge: no chart for the rules %s\n", name.c_str());
            return 1;
        }
        if (splits)
            CheckSplits(name, *rules, chart);
        else
            PrintDistribution(name, *rules, chart, endings);
        std::fflush(stdout);
    }
    return 0;
}
