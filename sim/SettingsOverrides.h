// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changes made to an options file's settings for quick tests of the rules (another rule set)
// and for comparisons with flat betting.

#include <string>
#include <string_view>

#include "options/SettingsImage.h"

namespace qv::sim {

// A rule set name as the chart files are named: decks 2, 4, 6 or 8; s (dealer stands on soft
// 17) or h (hits); d (double after split) or n (not); n (no surrender) or l (late).
bool IsRulesName(std::string_view name);
void SetRules(SettingsImage& settings, std::string_view name);

// Progression, bet tracking and win/loss tracking off: one unit a deal, with the same bankroll
// and bankroll limits. A betting unit given as a percent of the bankroll becomes the dollar
// amount a test starts with.
void SetFlatBets(SettingsImage& settings);
// Flat bets, and the bankroll limits off too.
void SetFlatBetting(SettingsImage& settings);

} // namespace qv::sim
