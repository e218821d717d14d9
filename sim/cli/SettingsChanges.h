// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's changes to an options file's settings, for quick tests of the rules:
// the options of the commands that take them (run, exact) have the same names.

#include "sim/SettingsOverrides.h"

namespace qv::sim {

template <class Options> void ApplySettingsChanges(const Options& options, SettingsImage& s) {
    if (!options.rules.empty()) SetRules(s, options.rules);
    if (options.penetration >= 0)
        s[game::Penetration] = static_cast<std::uint8_t>(options.penetration);
    if (options.players > 0) s[game::NumPlayers] = static_cast<std::uint8_t>(options.players);
    if (options.flat) SetFlatBetting(s);
}

} // namespace qv::sim
