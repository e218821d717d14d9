// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"
#include "hand_context.h"
#include "rules.h"

#include <cstdint>
#include <unordered_map>

namespace chartgen {

// Values of hands played exactly as the chart plays them: the letter of the hand's total row at
// every decision, with doubling and surrender only where the hand and the rules allow them.
// Joint units, see HandContext.
class ChartPlay {
public:
    // `afterSplit` marks the hands of a split pair (the other pair card is in `outOfPlay`).
    ChartPlay(DealerTable& table, const Composition& outOfPlay, const ChartColumn& column,
              const RuleSet& rules, bool afterSplit);

    // Value of a hand of two or more cards decided as a total, from its current cards on.
    double play(const Composition& hand);

    const HandContext& context() const { return context_; }

private:
    double hitValue(const Composition& hand);
    double doubleValue(const Composition& hand) const;
    HandOptions optionsFor(const Composition& hand) const;

    HandContext context_;
    const ChartColumn& column_;
    RuleSet rules_;
    bool afterSplit_;
    std::unordered_map<std::uint64_t, double> memo_;
};

} // namespace chartgen
