#pragma once
// A betting unit below zero would bet negative amounts: losses would pay and wins cost. The
// options window takes no minus sign in the unit's boxes, and nothing deals such settings.

#include <string>

#include "SettingsImage.h"

namespace qv {

// The betting unit as the table reads it from the settings: dollars, or a percentage of the
// bankroll when the unit is given in percent.
double BetUnitAmount(const SettingsImage& settings);

// Empty when the settings' unit is zero or more; otherwise what is wrong, in words, for
// example: the Betting Unit "-5" is below zero (-5 dollars).
std::string UnitBelowZero(const SettingsImage& settings);

} // namespace qv
