// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowTable.h"

#include <algorithm>

namespace qv::exact {

namespace {
constexpr std::size_t kEnds = kDealerEnds;
}

// Each dealer end with a chance adds probability times that chance at the row's result against
// that end, shifted by 2 so that results -2..2 index 0..4.
void AddResult(RowTable& table, int total, int stake, double probability, const DealerEnds& d) {
    for (int end = 0; end < kDealerEnds; ++end) {
        const auto e = static_cast<std::size_t>(end);
        if (d[e] != 0.0)
            table[static_cast<std::size_t>(RowResultAgainst(total, stake, end) + 2)][e] +=
                probability * d[e];
    }
}

void AddScaled(RowTable& table, const RowTable& other, double scale) {
    for (std::size_t r = 0; r < table.size(); ++r)
        for (std::size_t e = 0; e < kEnds; ++e)
            table[r][e] += scale * other[r][e];
}

void AddBusts(RowTable& table, const DealerEnds& dealer, const std::array<double, 3>& busts) {
    const double all = busts[1] + busts[2];
    const double doubled = all > 0.0 ? busts[2] / all : 0.0;
    const DealerEnds stood = DealerEndsOf(table);
    for (std::size_t e = 0; e < kEnds; ++e) {
        // The clamp stops rounding from turning a nearly zero remainder into a negative chance.
        const double left = std::max(dealer[e] - stood[e], 0.0);
        table[1][e] += left * (1.0 - doubled);
        table[0][e] += left * doubled;
    }
}

RowTable Extrapolated(const RowTable& two, const RowTable& three, double steps) {
    RowTable result{};
    for (std::size_t r = 0; r < result.size(); ++r)
        for (std::size_t e = 0; e < kEnds; ++e)
            result[r][e] = std::max(0.0, two[r][e] + steps * (three[r][e] - two[r][e]));
    return result;
}

DealerEnds DealerEndsOf(const RowTable& table) {
    DealerEnds ends{};
    for (const DealerEnds& result : table)
        for (std::size_t e = 0; e < kEnds; ++e)
            ends[e] += result[e];
    return ends;
}

// Each result is divided by its dealer end's total, and an end with no chance gives all zeros.
RowTable GivenTheDealer(const RowTable& table) {
    const DealerEnds ends = DealerEndsOf(table);
    RowTable given{};
    for (std::size_t r = 0; r < given.size(); ++r)
        for (std::size_t e = 0; e < kEnds; ++e)
            given[r][e] = ends[e] > 0.0 ? table[r][e] / ends[e] : 0.0;
    return given;
}

void JoinTwo(const RowTable& first, const RowTable& second, const DealerEnds& dealer, double scale,
             std::array<double, kResults * kResults>& joint) {
    // Sums over the dealer's ends. Zero ends and zero results of the first row are skipped, since
    // they add nothing.
    for (std::size_t e = 0; e < kEnds; ++e) {
        const double p = scale * dealer[e];
        if (p == 0.0) continue;
        for (std::size_t a = 0; a < kResults; ++a) {
            const double pa = p * first[a][e];
            if (pa == 0.0) continue;
            for (std::size_t b = 0; b < kResults; ++b)
                joint[a + kResults * b] += pa * second[b][e];
        }
    }
}

// Builds an index in base 5 for each dealer end: row r's result k adds k times 5 to the r. With
// two rows, results k0 and k1 land at k0 + 5·k1, the same layout as JoinTwo. The table has 5^rows
// cells.
std::vector<double> JoinGivenTheDealer(const std::array<RowTable, kMostRows>& given,
                                       std::size_t rows, const DealerEnds& dealer) {
    std::size_t size = 1;
    for (std::size_t r = 0; r < rows; ++r)
        size *= kResults;
    std::vector<double> joint(size, 0.0);
    for (std::size_t e = 0; e < kEnds; ++e) {
        if (dealer[e] == 0.0) continue;
        const auto join = [&](const auto& self, std::size_t r, std::size_t index, std::size_t place,
                              double p) -> void {
            if (r == rows) {
                joint[index] += p;
                return;
            }
            for (std::size_t k = 0; k < kResults; ++k)
                if (given[r][k][e] != 0.0)
                    self(self, r + 1, index + k * place, place * kResults, p * given[r][k][e]);
        };
        join(join, 0, 0, 1, dealer[e]);
    }
    return joint;
}

} // namespace qv::exact
