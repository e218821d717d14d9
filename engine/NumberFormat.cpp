// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFormat.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace qv {

std::string FormatTotals(signed char mode, float value) {
    std::array<char, 512> buf{};
    const char* format = mode == 3 ? "$%f" : "%f";
    const int n = std::snprintf(buf.data(), buf.size(), format, static_cast<double>(value));
    // A failed snprintf (a negative count) gives an empty text.
    std::string text(buf.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
    // Starts at index 1, past a leading sign, digit or "$", and looks only at the first 18
    // characters; with no point there the text stays whole.
    for (std::size_t i = 1; i <= 17 && i < text.size(); ++i) {
        if (text[i] == '.') {
            // Keeps the point and mode - 1 digits after it: with mode 3, "$12.500000" becomes
            // "$12.50" and "$0.129000" becomes "$0.12", as nothing is rounded.
            text.resize(std::min(text.size(), i + static_cast<std::size_t>(mode)));
            break;
        }
    }
    return text;
}

namespace {
template <class T> std::string ToChars(T value, int precision) {
    if (value == 0) return "0"; // also for a negative zero
    std::array<char, 64> buf{};
    // A positive precision gives that many significant digits; 0 gives the shortest text that
    // reads back as the same value of type T.
    const auto result = precision > 0 ? std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                                      std::chars_format::general, precision)
                                      : std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                                      std::chars_format::general);
    return std::string(buf.data(), result.ptr);
}
} // namespace

std::string FormatGeneral(double value) {
    return ToChars(value, 15);
}

std::string FormatGeneral(float value) {
    return ToChars(value, 0);
}

std::string FormatG(double value) {
    std::array<char, 64> buf{};
    const int n = std::snprintf(buf.data(), buf.size(), "%g", value);
    return std::string(buf.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
}

} // namespace qv
