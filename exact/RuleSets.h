#pragma once
// The rule sets the shipped charts are made for, named as their files are: the deck count, s or
// h (the dealer stands on or hits soft 17), d or n (doubling after a split or not), n or l (no
// or late surrender): "6sdn".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DealDistribution.h"

namespace qv::exact {

// The 32 names, in order of decks, dealer, doubling and surrender rule.
std::vector<std::string> ChartRuleSets();

// The rules of a name of that form, or nothing.
std::optional<GameRules> RulesNamed(std::string_view name);

// The chart file of the rules, relative to a data folder: "chartdata/6sdn.dat".
std::string ChartFileOf(const GameRules& rules);

} // namespace qv::exact
