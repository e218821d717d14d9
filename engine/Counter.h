// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting for runs of any length. A table may deal for as long as it is left running, and a
// batch session for up to 2^64 - 1 deals: its counts are 64-bit, and a count that reaches the
// top of its type stays there ("at least this many") instead of wrapping round to 0 or to a
// negative number. Taking one off a count at the top leaves it there too, so that the
// table's pending second count (added, then taken back) cannot move a full count.

#include <concepts>
#include <cstdint>
#include <limits>

namespace qv {

template <std::integral T> constexpr void CountUp(T& n) {
    // The sum's overflow flag is the test at the top: one instruction fewer than a comparison.
    T next;
    if (!__builtin_add_overflow(n, T{1}, &next)) [[likely]]
        n = next;
}

// CountUp, telling whether the count moved (false at the top).
template <std::integral T> constexpr bool CountedUp(T& n) {
    T next;
    if (__builtin_add_overflow(n, T{1}, &next)) [[unlikely]]
        return false;
    n = next;
    return true;
}

template <std::integral T> constexpr void CountDown(T& n) {
    if (n != std::numeric_limits<T>::max() && n != std::numeric_limits<T>::min()) [[likely]]
        --n;
}

// a + b, or the top of the type when the sum does not fit.
template <std::unsigned_integral T> constexpr T SumUp(T a, T b) {
    return b > std::numeric_limits<T>::max() - a ? std::numeric_limits<T>::max() : a + b;
}

// a - b of two counts as a signed number, held within the range of std::int64_t.
constexpr std::int64_t CountDifference(std::uint64_t a, std::uint64_t b) {
    constexpr auto top = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (a >= b)
        return a - b > top ? std::numeric_limits<std::int64_t>::max()
                           : static_cast<std::int64_t>(a - b);
    return b - a > top ? std::numeric_limits<std::int64_t>::min()
                       : -static_cast<std::int64_t>(b - a);
}

} // namespace qv
