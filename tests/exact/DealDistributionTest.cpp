// SPDX-License-Identifier: GPL-3.0-or-later
// The outcome distribution of a deal: whole, consistent, and in agreement with the table.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ContinuousTable.h"
#include "exact/DealDistribution.h"

namespace qv::exact {
namespace {

using test::ShippedChart;

// Unoptimised builds (the sanitizers') check fewer rule sets and deal fewer deals.
#ifdef NDEBUG
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

std::vector<std::string> RuleSetsToCheck() {
    if (!kOptimised) return {"2sdl", "8hnn"};
    return ChartRuleSets();
}

TEST(DealDistribution, EveryShippedChartGivesEndingsThatAddUpToOne) {
    for (const std::string& name : RuleSetsToCheck()) {
        SCOPED_TRACE(name);
        const bool das = name[2] == 'd', surrender = name[3] == 'l';
        const DealDistribution d = ComputeDealDistribution(*RulesNamed(name), ShippedChart(name));
        EXPECT_NEAR(d.TotalProbability(), 1.0, 1e-12);
        for (const DealEnding& e : d.endings) {
            EXPECT_GT(e.probability, 0.0);
            for (int r = e.rowsInPlay; r < 4; ++r)
                EXPECT_EQ(e.rows[static_cast<std::size_t>(r)], 0.0f);
            // A blackjack and a surrender end a deal of one row; doubling after a split needs
            // the rule.
            if (e.rows[0] == 1.5f || e.rows[0] == -0.5f) {
                EXPECT_EQ(e.rowsInPlay, 1);
            }
            if (!surrender) {
                EXPECT_NE(e.rows[0], -0.5f);
            }
            if (e.rowsInPlay > 1 && !das) {
                for (float row : e.rows)
                    EXPECT_LT(std::fabs(row), 2.0f);
            }
        }
    }
}

// Deals on a table of the rules from a continuous shuffle and hands each deal to `seen`, with
// the rows player 1 played.
template <class Seen>
void DealOnTheTable(const std::string& name, int players, std::uint64_t deals,
                    const StrategyChart& chart, Seen seen) {
    NullView view;
    Table table(view, 2029, test::ContinuousShuffle(name, players), QUORVANE_SHIPPED_DATA);
    table.UseChart(chart);
    const std::uint64_t dealt = table.RunAutomatic(deals, [&](const DealOutcome& deal) {
        int rows = 1;
        while (rows < kHandRows && table.Cards()[static_cast<std::size_t>(rows * kRowSlots)] != 0)
            ++rows;
        seen(deal, rows);
    });
    EXPECT_EQ(dealt, deals);
}

// The table's own flat-bet result per deal.
struct Dealt {
    double mean = 0;
    double standardError = 0;
};

Dealt MeanOnTheTable(const std::string& name, int players, std::uint64_t deals,
                     const StrategyChart& chart) {
    double sum = 0, squares = 0;
    DealOnTheTable(name, players, deals, chart, [&](const DealOutcome& deal, int) {
        const double r = double{deal.rows[0]} + deal.rows[1] + deal.rows[2] + deal.rows[3];
        sum += r;
        squares += r * r;
    });
    const double n = static_cast<double>(deals);
    const double mean = sum / n;
    return {mean, std::sqrt((squares / n - mean * mean) / n)};
}

// A chart of the user's: tens split against 2 to 6 (only two of the same ten make a pair),
// aces not split against an ace (a soft 12 looked up in the hard-17 row), and letters where the
// shipped charts have none: d on hard 12 against a 2, R and Q without surrender (the row
// stands).
StrategyChart UsersChart() {
    StrategyChart chart = ShippedChart("2sdn");
    for (int up = 0; up <= 4; ++up)
        chart.Set(1, up, *ActionOfLetter('Y'));
    chart.Set(0, 9, *ActionOfLetter('N'));
    chart.Set(18, 9, *ActionOfLetter('S'));
    chart.Set(23, 0, *ActionOfLetter('d'));
    chart.Set(19, 8, *ActionOfLetter('R'));
    chart.Set(20, 8, *ActionOfLetter('Q'));
    return chart;
}

// The mean result per deal against ten million deals of the table; with more players at the
// table player 1's distribution is the same.
TEST(DealDistribution, MeanAgreesWithTheTableWithinThreeStandardErrors) {
    struct Case {
        const char* rules;
        int players;
        StrategyChart chart;
    };
    for (const Case& c :
         {Case{"2sdl", 1, ShippedChart("2sdl")}, Case{"6hnn", 1, ShippedChart("6hnn")},
          Case{"8hdl", 5, ShippedChart("8hdl")}, Case{"2sdn", 1, UsersChart()}}) {
        SCOPED_TRACE(c.rules);
        const double exact = ComputeDealDistribution(*RulesNamed(c.rules), c.chart).Mean();
        const Dealt dealt =
            MeanOnTheTable(c.rules, c.players, kOptimised ? 10'000'000 : 200'000, c.chart);
        const double z = (dealt.mean - exact) / dealt.standardError;
        EXPECT_LT(std::fabs(z), 3.0)
            << "dealt " << dealt.mean << " ± " << dealt.standardError << ", computed " << exact;
    }
}

// Every ending as often as the table deals it, by a chi-square over the endings expected 20
// times or more, and no deal ending in a way the analysis does not have. Endings of one row are
// exact; those of a split join its rows as independent given the dealer's total, close enough
// from six decks for millions of deals (from two decks the chi-square grows past its spread at
// about ten million).
TEST(DealDistribution, EndingsComeAsOftenAsTheTableDealsThem) {
    const std::string name = "6hdl";
    const StrategyChart chart = ShippedChart(name);
    const DealDistribution d = ComputeDealDistribution(*RulesNamed(name), chart);
    const std::uint64_t deals = kOptimised ? 4'000'000 : 200'000;
    std::map<std::pair<std::array<float, 4>, int>, double> counts;
    DealOnTheTable(name, 2, deals, chart, [&](const DealOutcome& deal, int rows) {
        ++counts[{deal.rows, rows}];
    });
    double chiSquare = 0, counted = 0;
    int bins = 0;
    for (const DealEnding& e : d.endings) {
        const double expected = e.probability * static_cast<double>(deals);
        const double seen = counts[{e.rows, e.rowsInPlay}];
        counted += seen;
        if (expected < 20) continue;
        chiSquare += (seen - expected) * (seen - expected) / expected;
        ++bins;
    }
    EXPECT_EQ(counted, static_cast<double>(deals));
    const double df = bins - 1;
    EXPECT_LT(chiSquare, df + 4 * std::sqrt(2 * df)) << bins << " endings";
}

TEST(DealDistribution, ChartsWithLettersTheTableDoesNotPlayAreRefused) {
    StrategyChart chart = ShippedChart("6sdn");
    EXPECT_EQ(ChartProblem(chart), "");
    chart.Set(20, 9, *ActionOfLetter('Y')); // hard 15 against an ace
    EXPECT_EQ(ChartProblem(chart),
              "the chart holds 'Y' for hard 15 against A; only H, S, D, d, R and Q can be "
              "played there");
    EXPECT_THROW(ComputeDealDistribution(*RulesNamed("6sdn"), chart), std::invalid_argument);
    chart = ShippedChart("6sdn");
    chart.Set(13, 0, ChartAction::None); // soft 17 against a 2
    EXPECT_EQ(ChartProblem(chart), "the chart holds no letter for A-6 against 2; only H, S, D, "
                                   "d, R and Q can be played there");
    EXPECT_NE(ChartProblem(StrategyChart{}), "");
}

} // namespace
} // namespace qv::exact
