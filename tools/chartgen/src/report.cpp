// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "card.h"

#include <cmath>
#include <iomanip>
#include <string>

namespace chartgen {

namespace {

// Columns run 2 to 9, then T, then A. This is the column order that columnOfUpCard gives.
constexpr const char* kUpCardNames[kChartColumns] = {"2", "3", "4", "5", "6",
                                                     "7", "8", "9", "T", "A"};

std::string rankName(int rank) {
    if (rank == kAce) {
        return "A";
    }
    // The ten rank prints as "T" rather than its card value. Every other rank prints its value.
    return rank == kTen ? "T" : std::to_string(cardValue(rank));
}

// Prints one line per cell: the rule name, row, up-card, letter and lead to five decimals.
// Fall-back details appear only when fallbackMargin is non-zero. The fixed format and precision
// stay set on the stream afterwards.
void printCell(std::ostream& out, const GeneratedChart& chart, int row, int column) {
    const ColumnChoice& choice = chart.columns[column];
    out << "  " << chart.rules.name() << "  " << std::setw(4) << rowName(row) << " v "
        << kUpCardNames[column] << "  '" << choice.letters[row] << "'  lead " << std::fixed
        << std::setprecision(5) << choice.margin[row];
    if (choice.fallbackMargin[row] != 0.0) {
        out << "  fall-back hit-stand " << choice.fallbackMargin[row] << " (three cards "
            << choice.multiCardMargin[row] << ")";
    }
    out << "\n";
}

} // namespace

std::string rowName(int row) {
    if (row < kFirstSoftRow) {
        // Pair rows run from A-A at row 0, then row r is the pair of value 11 - r. So row 1 is T-T
        // and row 9 is 2-2.
        const int rank = row == 0 ? kAce : rankOfValue(11 - row);
        return rankName(rank) + "-" + rankName(rank);
    }
    if (row < kFirstHardRow) {
        // Soft rows count down from A-9 at kFirstSoftRow. With the test's row 17 for A-2, that
        // puts A-9 at row 10.
        return "A-" + std::to_string(19 - row);
    }
    // Hard rows count down from 17 at kFirstHardRow, row 18, to hard 8 at row 27.
    return std::to_string(35 - row);
}

void printReturns(std::ostream& out, const std::vector<GeneratedChart>& charts) {
    out << "rules  expected return (% of initial bet)\n";
    for (const GeneratedChart& chart : charts) {
        // showpos prints gains with a '+'. It is switched off again, but fixed and the precision
        // remain on `out`.
        out << chart.rules.name() << "   " << std::showpos << std::fixed << std::setprecision(3)
            << 100.0 * chart.expectedReturn << std::noshowpos << "\n";
    }
}

void printCloseCalls(std::ostream& out, const std::vector<GeneratedChart>& charts, double limit) {
    out << "choices with a lead below " << limit << " per hand:\n";
    for (const GeneratedChart& chart : charts) {
        for (int column = 0; column < kChartColumns; ++column) {
            const ColumnChoice& choice = chart.columns[column];
            for (int row = 0; row < kChartRows; ++row) {
                const double fallback = choice.fallbackMargin[row];
                // A zero fall-back margin means no fall-back was recorded, so it never counts as
                // close.
                const bool closeFallback = fallback != 0.0 && std::abs(fallback) < limit;
                // A negative product means the two-card and three-card hit-minus-stand values
                // disagree in sign. For example, 0.01 and -0.02 give -0.0002.
                const bool multiCardDiffers = fallback * choice.multiCardMargin[row] < 0.0;
                if (choice.margin[row] < limit || closeFallback || multiCardDiffers) {
                    printCell(out, chart, row, column);
                }
            }
        }
    }
}

} // namespace chartgen
