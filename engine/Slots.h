#pragma once
// Slots of the card table: rows of ten, numbered from 0. Slot numbers are never negative, so
// the row and the place in it are taken with unsigned arithmetic, the cheaper kind.

namespace qv {

inline constexpr int kRowSlots = 10;

// The row of a slot, and the slot's place in it (0..9).
constexpr int RowOf(int slot) {
    return static_cast<int>(static_cast<unsigned>(slot) / kRowSlots);
}
constexpr int PlaceInRow(int slot) {
    return static_cast<int>(static_cast<unsigned>(slot) % kRowSlots);
}

} // namespace qv
