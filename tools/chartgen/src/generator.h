// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"
#include "reduction.h"
#include "rules.h"

#include <array>
#include <vector>

namespace chartgen {

struct GeneratedChart {
    RuleSet rules;
    Chart chart;
    // Expected return of flat-betting the chart from a fresh shoe, in initial bets.
    double expectedReturn = 0.0;
    // How each column was chosen, with its margins.
    std::array<ColumnChoice, kChartColumns> columns{};
};

// Computes the charts of the given rule sets, spreading the work over `threads` threads.
// Rule sets sharing deck count and dealer rule share their dealer and hand values.
std::vector<GeneratedChart> generateCharts(const std::vector<RuleSet>& rules, int threads);

} // namespace chartgen
