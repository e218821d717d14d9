// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table dealing the rules of a chart's name from a continuous shuffle, flat bets, no limits;
// and the shipped chart of a name.

#include <gtest/gtest.h>

#include <string>

#include "engine/Table.h"
#include "exact/RuleSets.h"

namespace qv::exact::test {

inline SettingsImage ContinuousShuffle(const std::string& name, int players) {
    SettingsImage s = DefaultSettings();
    SetRules(s, *RulesNamed(name));
    s[game::Penetration] = 0;
    s[game::NumPlayers] = static_cast<std::uint8_t>(players);
    s[game::ULGroup] = 0;
    s[game::LLGroup] = 0;
    return s;
}

inline StrategyChart ShippedChart(const std::string& name) {
    StrategyChart chart;
    const std::string file =
        std::string(QUORVANE_SHIPPED_DATA) + "/" + ChartFileOf(*RulesNamed(name));
    EXPECT_TRUE(ReadChartFile(file, chart).Ok()) << file;
    return chart;
}

} // namespace qv::exact::test
