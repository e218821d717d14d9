// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of a test, decoded once from a settings image: the rules and the shoe the table
// deals, the chart it plays by, and what the betting part reads (the bankroll, the unit, the
// table and bankroll limits, the special counts, the progression's and the trackings' steps in
// units). The table, the betting part, the simulator, the Study and the bet preview all read
// this; nothing else decodes the settings for a test.

#include <string>

#include "betting/BettingRules.h"
#include "engine/DealtShoe.h"
#include "options/SettingsImage.h"

namespace qv {

struct TestSetup {
    // The settings as a table deals them: one to seven players, a deck count it deals.
    SettingsImage settings;
    int players = 1;
    DealtShoe shoe;
    bool hitsSoft17 = false;
    bool lateSurrender = false;
    bool noDoubleAfterSplit = false;
    BettingRules betting;
    // The betting unit as the settings give it: dollars, or a percentage of the bankroll when
    // betting.unitInPercent.
    double unitAmount = 0;
    // Empty when a test can be dealt from these settings; otherwise why not, for example:
    // the Betting Unit "-5" is below zero (-5 dollars). A unit below zero would bet negative
    // amounts: losses would pay and wins cost.
    std::string refusal;

    static TestSetup Of(const SettingsImage& settings);

    bool Dealable() const { return refusal.empty(); }
    // The name of the rule set, as the chart files are named: "6sdn".
    std::string RulesName() const;
    // The strategy chart of the rules, relative to the data folder: "chartdata/6sdn.dat"; and
    // the same in a data folder (the working folder when it is empty).
    std::string ChartFile() const;
    std::string ChartPath(const std::string& dataDir) const;
};

} // namespace qv
