// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace qv {

namespace {
std::string ConversionMessage(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message.append(1, '\'').append(text).append("' is not a valid integer value");
    return message;
}
} // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)) {}

namespace {

// Only the ASCII digits '0' to '9' count; other characters, including blanks and signs, are not
// digits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal digits after "$": the 32-bit pattern, as a signed value.
int ParseHex(std::string_view digits, std::string_view whole) {
    // At most eight digits keeps the value within 32 bits, so the loop below cannot overflow; an
    // empty digit run (a lone "$") is refused.
    if (digits.empty() || digits.size() > 8) throw ConversionError(whole);
    std::uint32_t v = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) throw ConversionError(whole);
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    // Patterns above 0x7FFFFFFF become negative here: "$FFFFFFFF" gives -1.
    return static_cast<int>(v);
}

} // namespace

int StrToInt(std::string_view text) {
    std::string_view s = text;
    // Only spaces are skipped here, not tabs, unlike SkipBlanksAndSign.
    while (!s.empty() && s[0] == ' ')
        s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    std::size_t hexPrefix = 0;
    // "$", "x" and "X" are one-character prefixes and "0x" is two; a lone "0" stays decimal
    // because the second test needs two characters.
    if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X'))
        hexPrefix = 1;
    else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        hexPrefix = 2;
    if (hexPrefix > 0) {
        const int v = ParseHex(s.substr(hexPrefix), text);
        // The sign is applied in unsigned arithmetic, so "-$80000000" gives INT_MIN and no signed
        // overflow occurs.
        return negative ? static_cast<int>(0u - static_cast<std::uint32_t>(v)) : v;
    }
    if (s.empty()) throw ConversionError(text);
    std::int64_t v = 0;
    for (char c : s) {
        if (!IsDigit(c)) throw ConversionError(text);
        v = v * 10 + (c - '0');
        // Allowing one past INT_MAX lets "-2147483648" through to the sign step; stopping here
        // also keeps a long digit run from overflowing the 64-bit value.
        if (v > std::int64_t{std::numeric_limits<int>::max()} + 1) throw ConversionError(text);
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        throw ConversionError(text);
    return static_cast<int>(v);
}

namespace {
struct Leading {
    bool negative = false;
    std::string_view rest;
};

// Skips spaces and tabs, then takes at most one sign; rest starts at the first character after
// them.
Leading SkipBlanksAndSign(std::string_view s) {
    while (!s.empty() && (s[0] == ' ' || s[0] == '\t'))
        s.remove_prefix(1);
    Leading l;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        l.negative = s[0] == '-';
        s.remove_prefix(1);
    }
    l.rest = s;
    return l;
}
} // namespace

int LeadingInteger(std::string_view text) {
    const Leading l = SkipBlanksAndSign(text);
    std::int64_t v = 0;
    for (char c : l.rest) {
        if (!IsDigit(c)) break;
        // Saturating at 2^32, above the int range, keeps long digit runs from overflowing; the
        // clamp below then gives INT_MAX or INT_MIN.
        v = std::min<std::int64_t>(v * 10 + (c - '0'), std::int64_t{1} << 32);
    }
    if (l.negative) v = -v;
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

double LeadingDecimal(std::string_view text) {
    const Leading l = SkipBlanksAndSign(text);
    std::size_t n = 0;
    while (n < l.rest.size() && IsDigit(l.rest[n]))
        ++n;
    if (n < l.rest.size() && l.rest[n] == '.') {
        ++n;
        while (n < l.rest.size() && IsDigit(l.rest[n]))
            ++n;
    }
    std::string digits(l.rest.substr(0, n));
    // No digits, or a point alone, reads as 0.
    if (digits.empty() || digits == ".") return 0.0;
    // ".5" becomes "0.5" before conversion.
    if (digits[0] == '.') digits.insert(digits.begin(), '0');
    double v = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The sign was stripped before parsing, so it is applied here.
    return l.negative ? -v : v;
}

} // namespace qv
