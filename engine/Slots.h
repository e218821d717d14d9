// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slots of the card table: rows of ten, numbered from 0. Slot numbers are never negative, so
// the row and the place in it are taken with unsigned arithmetic, the cheaper kind.

namespace qv {

inline constexpr int kRowSlots = 10;

// The layout of the table: each of up to seven players has four hand rows of ten slots (the
// hand dealt, then the hands of up to three splits); the dealer's row follows the players'.
inline constexpr int kHandRows = 4;
inline constexpr int kPlayerSlots = kHandRows * kRowSlots;
inline constexpr int kMaxPlayers = 7;
inline constexpr int kDealerRow = kMaxPlayers * kPlayerSlots; // the dealer's up-card is its first
inline constexpr int kSlots = kDealerRow + kRowSlots;

// The first slot of a player (0 is player 1), and the first slot of the player's hand row
// `hand` (0 the hand dealt, 1..3 the splits).
constexpr int PlayerStart(int player) {
    return player * kPlayerSlots;
}
constexpr int HandRowStart(int playerStart, int hand) {
    return playerStart + hand * kRowSlots;
}
// Player 1's hand rows, the rows that are settled in money.
constexpr int FirstHandRow(int hand) {
    return HandRowStart(0, hand);
}

// The row of a slot, and the slot's place in it (0..9). The row is taken on every card drawn:
// slot * 205 / 2048 is slot / 10 for every slot below 1029, in two instructions.
constexpr int RowOf(int slot) {
    return static_cast<int>(static_cast<unsigned>(slot) * 205u >> 11);
}
constexpr bool RowOfHoldsOnTheTable() {
    for (int slot = 0; slot <= kSlots + kRowSlots; ++slot)
        if (RowOf(slot) != slot / kRowSlots) return false;
    return true;
}
static_assert(kRowSlots == 10 && RowOfHoldsOnTheTable());
constexpr int PlaceInRow(int slot) {
    return static_cast<int>(static_cast<unsigned>(slot) % kRowSlots);
}

} // namespace qv
