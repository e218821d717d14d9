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
        std::uint64_t m = std::uint64_t{gen_()} * bound;
        auto low = static_cast<std::uint32_t>(m);
        if (low < bound) {
            const std::uint32_t threshold = -bound % bound;
            while (low < threshold) {
                m = std::uint64_t{gen_()} * bound;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

private:
    pcg32 gen_;
};

// A seed from the clock, for runs that need not be repeated.
std::uint64_t ClockSeed();

} // namespace qv
