// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole numbers read from text.

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

// Raised when a text that must be a whole number is not one. Its message is the one the
// program shows: "'<text>' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
};

// Strict conversion: leading blanks, an optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x", within the range of a 32-bit integer. Anything else (an empty
// text, a trailing blank, a fraction) raises ConversionError.
int StrToInt(std::string_view text);

// Lenient reading of a settings text: leading blanks skipped, an optional sign, then the
// decimal digits up to the first other character; no digits gives 0. Saturates at the range
// of a 32-bit integer.
int LeadingInteger(std::string_view text);

// The same with an optional fraction (".1" gives 0.1).
double LeadingDecimal(std::string_view text);

} // namespace qv
