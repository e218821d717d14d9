// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings in the words of the program's windows.

#include <string>
#include <string_view>

#include "options/SettingsImage.h"

namespace qv::sim {

// A bet action with its amount: "increase bet by 1.5 units", "multiply bet by 2",
// "new shoe/reshuffle". Codes beyond the action list are named as such.
std::string ActionWords(int action, double amount);

// The deck count and the penetration of the settings, and what the table deals from them when
// they are out of range: "0 (the table deals 2 decks)", "75 percent of 0 decks is no card:
// the table reshuffles after every deal".
std::string DecksWords(const SettingsImage& settings);
std::string PenetrationWords(const SettingsImage& settings);

// The rule set of the strategy chart the settings use, e.g. "6sdn".
std::string RulesName(const SettingsImage& settings);

// A text with its bytes outside printable ASCII (and backslashes) as \xNN.
std::string Printable(std::string_view text);

// A settings text as the table reads it: "1000", or "12.5" (read as 12), or "abc" (read as 0).
std::string WholeNumberText(std::string_view text);
std::string DecimalText(std::string_view text);

} // namespace qv::sim
