#pragma once
// The table's copy of all settings: 663 bytes laid out as an options file.
//
// Game options occupy bytes 0..43; the special combinations, tracking and progression records
// follow at 44, 50 and 138.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

// Offsets of the game options within the image (and within an options file).
namespace game {
inline constexpr int NumPlayers = 0;
inline constexpr int NumDecks = 1;
inline constexpr int Penetration = 2; // percent, 0 = continuous shuffle
inline constexpr int DlrOptions = 3;  // 1 = dealer hits soft 17
inline constexpr int SurrOptions = 4; // 1 = late surrender
inline constexpr int DAS = 5;         // 1 = doubling after a split NOT allowed
inline constexpr int BankRollIn = 6;  // 1 = bankroll in units
inline constexpr int BankRollText = 7;
inline constexpr int BetUnit = 15; // 1 = percent of the bankroll
inline constexpr int BetUnitText = 16;
inline constexpr int ULGroup = 24;
inline constexpr int ULDollars = 25;
inline constexpr int LLGroup = 33;
inline constexpr int LLDollars = 34;
inline constexpr int BetLLim = 42;
inline constexpr int BetULim = 43;
inline constexpr int TextSize = 8; // seven characters and a zero
} // namespace game

inline constexpr int kSpecialOffset = 44;
inline constexpr int kTrackingOffset = 50;
inline constexpr int kProgressionOffset = 138;
inline constexpr int kSettingsSize = 663;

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

// Settings for a first test: one player, 6 decks dealt to 75%, dealer stands on soft 17,
// doubling after splits, no surrender, a $1000 bankroll, a $10 unit, table limits $10 to $250,
// no bankroll limits, progressions off.
SettingsImage DefaultSettings();

} // namespace qv
