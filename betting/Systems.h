// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The betting systems Quorvane ships ready to run: each is an options file of its own in the
// systems folder of the data folder, made from the settings of a first test with the system's
// progression written into the step tables.

#include <cstdint>
#include <span>
#include <string_view>

#include "options/SettingsImage.h"

namespace qv {

// The folder of the data folder that holds the systems' options files.
inline constexpr std::string_view kSystemsFolder = "systems";

// Steps first..last of one of the ten-step tables (prog::WinsInRow, prog::LossesInRow ...),
// each the same action with the same amount; with endSeq, step `last` also ends the sequence.
struct SystemSteps {
    const SettingsField* table;
    int first, last;
    std::uint8_t action; // a BetAction
    double units;        // the amount: units, or a factor for multiply and divide
    bool endSeq = false;
};

struct BettingSystem {
    std::string_view file;              // its options file, within the systems folder
    std::string_view name;              // as menus list it
    std::string_view description;       // one line
    std::span<const SystemSteps> steps; // none: the progression is off
};

// Every shipped system, in the order the menu lists them.
std::span<const BettingSystem> ShippedSystems();

// The settings of the system's options file: those of a first test (6 decks, a $1000
// bankroll, a $10 unit, table limits $10 to $250) with the system's progression switched on.
SettingsImage SystemSettings(const BettingSystem& system);

} // namespace qv
