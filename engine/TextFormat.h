// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printf-style format into a string, for the reports' and the news' words.

#include <algorithm>
#include <cstdio>
#include <string>

namespace qv {

// The formatted text, cut at 255 characters.
template <class... Args> std::string Formatted(const char* format, Args... args) {
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(
        buffer, n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1) : 0);
}

} // namespace qv
