// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndingTally.h"

#include <algorithm>

namespace qv::exact {

namespace {

// A row result is one of -2, -1, -0.5, 0, 1, 1.5, 2: twice it plus four fits four bits.
constexpr int kRowBits = 4;

// Packs the rows in play into the low four bits and each row's result, stored as twice it plus
// four, into the next four-bit fields: rows {1.5, -1, 0, 0} with 2 in play give fields 2, 7, 2, 4,
// 4, so the key is 0x44272.
std::uint32_t KeyOf(const std::array<float, 4>& rows, int rowsInPlay) {
    auto key = static_cast<std::uint32_t>(rowsInPlay);
    for (std::size_t r = 0; r < rows.size(); ++r)
        key |= static_cast<std::uint32_t>(static_cast<int>(rows[r] * 2) + 4)
               << (kRowBits * (r + 1));
    return key;
}

// Reverses KeyOf by reading each field back, subtracting four and halving.
DealEnding EndingOf(std::uint32_t key, double probability) {
    DealEnding e;
    e.rowsInPlay = static_cast<int>(key & 15u);
    for (std::size_t r = 0; r < e.rows.size(); ++r)
        e.rows[r] = (static_cast<float>((key >> (kRowBits * (r + 1))) & 15u) - 4) / 2;
    e.probability = probability;
    return e;
}

} // namespace

void EndingTally::Add(const std::array<float, 4>& rows, int rowsInPlay, double probability) {
    // Endings with no chance are never stored, so they never appear in Distribution; equal keys
    // add into one entry.
    if (probability != 0.0) byKey_[KeyOf(rows, rowsInPlay)] += probability;
}

void EndingTally::AddAll(const EndingTally& other, double scale) {
    for (const auto& [key, p] : other.byKey_)
        byKey_[key] += p * scale;
}

double EndingTally::Total() const {
    double total = 0;
    for (const auto& [key, p] : byKey_)
        total += p;
    return total;
}

DealDistribution EndingTally::Distribution() const {
    std::vector<std::pair<std::uint32_t, double>> sorted(byKey_.begin(), byKey_.end());
    // Ties in chance fall back to the key, so the order never depends on the hash map's order.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    DealDistribution d;
    d.endings.reserve(sorted.size());
    for (const auto& [key, p] : sorted)
        d.endings.push_back(EndingOf(key, p));
    return d;
}

} // namespace qv::exact
