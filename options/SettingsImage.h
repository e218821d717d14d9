// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's copy of all settings: 663 bytes laid out as an options file.
//
// Game options occupy bytes 0..43; the special combinations, tracking and progression records
// follow at 44, 50 and 138. SettingsFields.h names every field of them.

#include <array>
#include <cstdint>
#include <string_view>

#include "SettingsFields.h"

namespace qv {

struct SettingsImage {
    std::array<std::uint8_t, kSettingsSize> bytes{};

    std::uint8_t operator[](int offset) const { return bytes[static_cast<std::size_t>(offset)]; }
    std::uint8_t& operator[](int offset) { return bytes[static_cast<std::size_t>(offset)]; }

    // A text field: its characters up to the first zero, at most seven.
    std::string_view Text(int offset) const;
    void SetText(int offset, std::string_view text);

    int NumPlayers() const { return bytes[game::NumPlayers]; }
    int NumDecks() const { return bytes[game::NumDecks]; }
    int Penetration() const { return bytes[game::Penetration]; }
    bool DealerHitsSoft17() const { return bytes[game::DlrOptions] != 0; }
    bool LateSurrender() const { return bytes[game::SurrOptions] != 0; }
    bool NoDoubleAfterSplit() const { return bytes[game::DAS] != 0; }
};

// Settings for a first test, each field at its initial value: one player, 6 decks dealt to 75%,
// dealer stands on soft 17, doubling after splits, no surrender, a $1000 bankroll, a $10 unit,
// table limits $10 to $250, no bankroll limits, special combinations counted once, tracking
// off with a reset point of 10 units and a shoe reset after one shoe, progression off from one
// unit.
SettingsImage DefaultSettings();

} // namespace qv
