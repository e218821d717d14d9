// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules a deal is played by, as the settings hold them and as the shipped charts are named:
// the deck count, s or h (the dealer stands on or hits soft 17), d or n (doubling after a split
// or not), n or l (no or late surrender): "6sdn".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options/SettingsImage.h"

namespace qv::exact {

struct GameRules {
    int decks = 6;
    bool hitsSoft17 = false;
    bool doubleAfterSplit = true;
    bool lateSurrender = false;
};

// The rules a table deals from these settings (the deck count held to what it deals).
GameRules RulesOf(const SettingsImage& settings);
// Puts the rules into the settings' game options.
void SetRules(SettingsImage& settings, const GameRules& rules);

// The 32 names, in order of decks, dealer, doubling and surrender rule.
std::vector<std::string> ChartRuleSets();

// The rules of a name of that form (2 to 8 decks, as a table deals), or nothing.
std::optional<GameRules> RulesNamed(std::string_view name);

// The chart file of the rules, relative to a data folder: "chartdata/6sdn.dat".
std::string ChartFileOf(const GameRules& rules);

} // namespace qv::exact
