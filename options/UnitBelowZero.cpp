/*
 * Reads the betting unit from its text field, as a decimal when it is given in percent and as a
 * whole number otherwise, and words a refusal when it is below zero.
 */
#include "UnitBelowZero.h"

#include <cstdio>

#include "engine/WholeNumber.h"

namespace qv {

double BetUnitAmount(const SettingsImage& settings) {
    const std::string_view text = settings.Text(game::BetUnitText);
    return settings[game::BetUnit] != 0 ? LeadingDecimal(text) : LeadingInteger(text);
}

std::string UnitBelowZero(const SettingsImage& settings) {
    const double unit = BetUnitAmount(settings);
    if (unit >= 0) return {};
    char amount[32];
    std::snprintf(amount, sizeof amount, "%g", unit);
    std::string shown;
    // Characters outside printable ASCII are shown as '?'.
    for (const char c : settings.Text(game::BetUnitText))
        shown += c >= 0x20 && c < 0x7f ? c : '?';
    return std::string("the Betting Unit \"") + shown + "\" is below zero (" + amount +
           (settings[game::BetUnit] != 0 ? " percent" : " dollars") + ")";
}

} // namespace qv
