// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seeds for the sessions of a run and the hashes that fingerprint a run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qv::sim {

// Output number `index` (0, 1, 2 ...) of a SplitMix64 generator started at `seed`: the seed of
// session `index` of a run with that master seed. Any session's seed can be had directly, so
// a run split by session ranges deals exactly the sessions of the whole run.
constexpr std::uint64_t SplitMix64(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t z = seed + (index + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// FNV-1a, 64 bits: a byte at a time, or a 64-bit word at a time (the same mixing step with a
// word in place of a byte: eight times fewer steps for the per-deal signature).
class Fnv1a64 {
public:
    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;

    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= kPrime;
        }
    }
    void AddWord(std::uint64_t word) {
        hash_ ^= word;
        hash_ *= kPrime;
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = kOffsetBasis;
};

// The fingerprint of one deal's settlement: the bytes of the four row results as settled and
// of the bankroll after them, as three 64-bit words.
inline void AddSettlement(Fnv1a64& hash, const std::array<float, 4>& results, double bankRoll) {
    static_assert(sizeof results == 2 * sizeof(std::uint64_t));
    std::uint64_t words[3];
    std::memcpy(words, results.data(), sizeof results);
    std::memcpy(&words[2], &bankRoll, sizeof bankRoll);
    for (std::uint64_t w : words)
        hash.AddWord(w);
}

} // namespace qv::sim
