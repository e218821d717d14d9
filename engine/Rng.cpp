// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rng.h"

#include <chrono>

namespace qv {

std::uint64_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    // The steady clock's count is shifted 21 bits left, its top bits dropping off, and XORed into
    // the wall clock's nanoseconds.
    return static_cast<std::uint64_t>(std::chrono::nanoseconds(now).count()) ^
           (static_cast<std::uint64_t>(std::chrono::nanoseconds(steady).count()) << 21);
}

} // namespace qv
