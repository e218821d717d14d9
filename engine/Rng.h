// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's random generator: PCG32, seeded once per table.

#include <cstdint>
#include <pcg_random.hpp>

namespace qv {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : gen_(seed) {}

    // Uniform value in [0, bound), bound > 0, without modulo bias (Lemire's method).
    std::uint32_t Below(std::uint32_t bound) {
        const std::uint64_t m = std::uint64_t{gen_()} * bound;
        if (static_cast<std::uint32_t>(m) < bound) [[unlikely]]
            return Retry(m, bound);
        return static_cast<std::uint32_t>(m >> 32);
    }

private:
    // The rare draw that may fall in the biased part: rejected and drawn again until it
    // does not.
    [[gnu::noinline]] std::uint32_t Retry(std::uint64_t m, std::uint32_t bound) {
        const std::uint32_t threshold = -bound % bound;
        while (static_cast<std::uint32_t>(m) < threshold)
            m = std::uint64_t{gen_()} * bound;
        return static_cast<std::uint32_t>(m >> 32);
    }

    pcg32 gen_;
};

// A seed from the clock, for runs that need not be repeated.
std::uint64_t ClockSeed();

} // namespace qv
