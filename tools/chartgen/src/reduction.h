// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card.h"
#include "chart.h"
#include "hand_values.h"
#include "rules.h"

#include <array>

namespace chartgen {

// One column of the chart chosen from exact hand values, with how close each choice was: the
// value of the chosen letter less that of the best alternative, per hand of the row once the
// dealer has checked for blackjack. A 'D'/'d' or 'R'/'Q' letter falls back on the row's own
// choice between hitting and standing: the fall-back margin is the value of hitting less standing
// for the row's two-card hands (positive for 'D' and 'R'); the multi-card margin is the same for
// the three-card hands of the total, which are the hands that use the fall-back most, given for
// comparison.
struct ColumnChoice {
    ChartColumn letters{};
    std::array<double, kChartRows> margin{};
    std::array<double, kChartRows> fallbackMargin{};
    std::array<double, kChartRows> multiCardMargin{};
};

// Chooses the column for the up-card of `values`. `splitValues` holds, per pair rank, the value
// of splitting that pair under `rules` (joint units, see HandContext).
ColumnChoice reduceColumn(HandValues& values, const std::array<double, kRanks>& splitValues,
                          const RuleSet& rules);

} // namespace chartgen
