// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts shown on the table.

#include <string>

namespace qv {

// Money format: the value with six decimals ("$" in front for mode 3), cut after the decimal
// point to mode - 1 digits (mode 3: $12.50, mode 5: 0.1234). No second rounding.
std::string FormatTotals(signed char mode, float value);

// General format: the shortest text with up to 15 significant digits, no trailing zeros.
std::string FormatGeneral(double value);
// The same for a single-precision value, from its own shortest text (0.1f gives "0.1").
std::string FormatGeneral(float value);

// C's "%g" of a value (six significant digits).
std::string FormatG(double value);

} // namespace qv
