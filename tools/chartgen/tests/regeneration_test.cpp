// SPDX-License-Identifier: GPL-3.0-or-later
// Computes charts again and compares them with the shipped files, and checks the expected
// returns against published house edges. The rule sets are chosen to cover both deck-count
// extremes, both dealer rules and every doubling and surrender rule in few computations; the
// command-line check registered beside these tests compares all 32.
#include "chart_file.h"
#include "generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <thread>

namespace chartgen {
namespace {

const std::filesystem::path kShipped{CHARTGEN_DATA_DIR};

int threads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<RuleSet> ruleSets(std::initializer_list<const char*> names) {
    std::vector<RuleSet> rules;
    for (const char* name : names) {
        rules.push_back(RuleSet::fromName(name).value());
    }
    return rules;
}

TEST(Regeneration, ComputedChartsEqualTheShippedFiles) {
    const auto rules = ruleSets({"2hdl", "2hnn", "8sdl", "8snn"});
    for (const GeneratedChart& chart : generateCharts(rules, threads())) {
        const auto bytes = readChartFile(kShipped / chartFileName(chart.rules.name()));
        ASSERT_TRUE(bytes.has_value()) << chart.rules.name();
        EXPECT_TRUE(*bytes == toBytes(chart.chart)) << chart.rules.name() << " differs";
    }
}

TEST(ExpectedReturn, MatchesPublishedHouseEdgesAndRuleEffects) {
    const auto charts = generateCharts(ruleSets({"6sdn", "6hdn", "6snn", "6sdl"}), threads());
    const auto percent = [&](int i) { return 100 * charts[i].expectedReturn; };
    // Six decks, double after split, no surrender: about -0.40 % to -0.42 % when the dealer
    // stands on soft 17 and about -0.62 % when he hits it.
    EXPECT_NEAR(percent(0), -0.41, 0.02);
    EXPECT_NEAR(percent(1), -0.62, 0.02);
    // Doubling after splits and surrender are worth about 0.14 % and 0.07 % here.
    EXPECT_NEAR(percent(0) - percent(2), 0.14, 0.03);
    EXPECT_NEAR(percent(3) - percent(0), 0.07, 0.03);
}

} // namespace
} // namespace chartgen
