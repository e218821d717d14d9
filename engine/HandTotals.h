// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Totals of one row of the card table (ten slots, filled from the first without gaps).

#include "Slots.h"

namespace qv {

// Best blackjack total of the row; softAces receives the number of aces still counted as 11.
int AddTotal(const char* row, signed char& softAces);

// Value of the row with every ace counted as 1, less one: for a hand holding an ace, the value
// of the other cards when one ace is taken as the soft ace (A,6 gives 6; A,A,5 gives 6).
signed char AddNonAces(const char* row);

} // namespace qv
