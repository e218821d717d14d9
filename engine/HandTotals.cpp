// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandTotals.h"

#include "Cards.h"

namespace qv {

// Stops at the first empty slot or after the row's ten slots.
int AddTotal(const char* row, signed char& softAces) {
    int total = 0;
    int aces = 0;
    for (int i = 0; i < kRowSlots && row[i] != 0; ++i) {
        total += CardValue(row[i]);
        aces += row[i] == 'A';
    }
    int lowered = 0;
    // Aces come down one at a time, each by 10, only while the total passes 21: A,A,9 starts at
    // 31, and lowering one ace gives 21 with one soft ace left.
    while (total > 21 && lowered < aces) {
        total -= 10;
        ++lowered;
    }
    softAces = static_cast<signed char>(aces - lowered);
    return total;
}

signed char AddNonAces(const char* row) {
    int sum = 0;
    for (int i = 0; i < kRowSlots && row[i] != 0; ++i)
        sum += row[i] == 'A' ? 1 : CardValue(row[i]);
    return static_cast<signed char>(sum - 1);
}

} // namespace qv
