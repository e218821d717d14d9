// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the chart files shipped in resources/data/chartdata: their format, and the cells of
// published basic strategy that depend on the rules.
#include "chart.h"
#include "chart_file.h"
#include "rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace chartgen {
namespace {

// Folder of the shipped chart files, fixed at build time through the CHARTGEN_DATA_DIR macro; each
// file in it is named by chartFileName from the rule set's name.
const std::filesystem::path kShipped{CHARTGEN_DATA_DIR};

// Reads the chart for one rule set. A missing or unreadable file records a non-fatal failure
// naming the file and folder, and a default-constructed ChartBytes comes back. The caller's loops
// then go on over the other rule sets instead of stopping the test.
ChartBytes shipped(const RuleSet& rules) {
    const auto bytes = readChartFile(kShipped / chartFileName(rules.name()));
    if (!bytes) {
        ADD_FAILURE() << "cannot read a 280-byte " << rules.name() << ".dat in " << kShipped;
        return ChartBytes{};
    }
    return *bytes;
}

// Charts are stored row by row, so the cell at row 3, column 2 is byte 3 * kChartColumns + 2.
// Columns follow the dealer's up-card as columnOfValue numbers them.
char letterAt(const ChartBytes& bytes, int row, int column) {
    return bytes[row * kChartColumns + column];
}

// Existence is asserted before the size is asked for, since std::filesystem::file_size throws on a
// missing path. The assertion ends the whole test at the first missing file, and SCOPED_TRACE adds
// the rule-set name to every failure inside the iteration.
TEST(ShippedCharts, EveryFileHolds280AllowedLetters) {
    for (const RuleSet& rules : allRuleSets()) {
        SCOPED_TRACE(rules.name());
        const auto path = kShipped / chartFileName(rules.name());
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(std::filesystem::file_size(path), kChartFileSize);
        const ChartBytes bytes = shipped(rules);
        for (int row = 0; row < kChartRows; ++row) {
            for (int column = 0; column < kChartColumns; ++column) {
                const char letter = letterAt(bytes, row, column);
                // allowedLetters gives the letters legal in this row; a letter outside them is
                // reported with its position.
                EXPECT_NE(allowedLetters(row).find(letter), std::string_view::npos)
                    << "row " << row << " column " << column << " holds '" << letter << "'";
                // Only the absence of surrender letters is checked here; whether surrender charts
                // hold them is left to the cell cases below.
                if (!rules.lateSurrender) {
                    EXPECT_FALSE(isSurrenderLetter(letter))
                        << "row " << row << " column " << column << " of a no-surrender chart";
                }
            }
        }
    }
}

// Deck masks use bit n for n decks: kTwoDecks is 4 and kMultiDeck is 16 + 64 + 256 = 336. A rule
// set with any other deck count therefore matches no filter, not even the default one.
constexpr unsigned kTwoDecks = 1u << 2;
constexpr unsigned kMultiDeck = (1u << 4) | (1u << 6) | (1u << 8);
constexpr unsigned kAllDecks = kTwoDecks | kMultiDeck;

// Which rule sets a case applies to; an empty field matches both of its values.
struct RuleFilter {
    // A default-built filter, written {} in the cases, therefore matches every rule set of two,
    // four, six or eight decks.
    unsigned decks = kAllDecks; // bit n set: n decks
    std::optional<bool> hitsSoft17{};
    std::optional<bool> doubleAfterSplit{};
    std::optional<bool> lateSurrender{};

    // Every field must fit. For six decks the deck test is 340 & 64, which is nonzero; a field
    // such as hitsSoft17 = false then rejects a rule set where the dealer hits, while an unset
    // field accepts either value.
    bool matches(const RuleSet& r) const {
        const auto fits = [](const std::optional<bool>& want, bool have) {
            return !want || *want == have;
        };
        return (decks & (1u << r.decks)) != 0 && fits(hitsSoft17, r.hitsSoft17) &&
               fits(doubleAfterSplit, r.doubleAfterSplit) && fits(lateSurrender, r.lateSurrender);
    }
};

// One expected chart entry: the letter must stand in the given row under every listed up-card, in
// each rule set the filter matches; what labels the failure messages.
struct CellCase {
    const char* what;
    RuleFilter rules;
    int row;
    std::vector<int> upCards; // card values, 11 for the ace
    char letter;
};

// Up-cards 2 to 10 take columns 0 to 8, and the ace, value 11, takes column 9.
int columnOfValue(int value) {
    return value == 11 ? 9 : value - 2;
}

// Row of the pair of cards of this value (11 for aces).
int pair(int value) {
    // The ace goes in as kAce rather than through rankOfValue; other values are turned into their
    // rank first.
    return pairRow(value == 11 ? kAce : rankOfValue(value));
}

const std::vector<int> kAllUp{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

constexpr std::optional<bool> kAny = std::nullopt;

// Filters: decks, dealer hits soft 17, double after split, late surrender.
const std::vector<CellCase> kCells = {
    // Rule-dependent cells.
    {"11 v A, dealer hits soft 17", {kAllDecks, true, kAny, kAny}, hardRow(11), {11}, 'D'},
    {"11 v A, two decks", {kTwoDecks, kAny, kAny, kAny}, hardRow(11), {11}, 'D'},
    {"11 v A, 4-8 decks, dealer stands", {kMultiDeck, false, kAny, kAny}, hardRow(11), {11}, 'H'},
    {"9 v 2, two decks", {kTwoDecks, kAny, kAny, kAny}, hardRow(9), {2}, 'D'},
    {"9 v 2, 4-8 decks", {kMultiDeck, kAny, kAny, kAny}, hardRow(9), {2}, 'H'},
    {"A-7 v 2, dealer hits soft 17", {kAllDecks, true, kAny, kAny}, softRow(7), {2}, 'd'},
    {"A-7 v 2, dealer stands", {kAllDecks, false, kAny, kAny}, softRow(7), {2}, 'S'},
    {"A-8 v 6, dealer hits soft 17", {kAllDecks, true, kAny, kAny}, softRow(8), {6}, 'd'},
    {"A-8 v 6, dealer stands", {kAllDecks, false, kAny, kAny}, softRow(8), {6}, 'S'},
    {"15 v T, surrender", {kAllDecks, kAny, kAny, true}, hardRow(15), {10}, 'R'},
    {"16 v T, surrender", {kAllDecks, kAny, kAny, true}, hardRow(16), {10}, 'R'},
    {"16 v A, surrender", {kAllDecks, kAny, kAny, true}, hardRow(16), {11}, 'R'},
    {"17 v A, surrender, dealer hits soft 17",
     {kAllDecks, true, kAny, true},
     hardRow(17),
     {11},
     'Q'},
    {"8-8 v A, surrender, dealer hits soft 17, 4-8 decks",
     {kMultiDeck, true, kAny, true},
     pair(8),
     {11},
     'r'},
    {"2-2 v 2-3 with double after split", {kAllDecks, kAny, true, kAny}, pair(2), {2, 3}, 'Y'},
    {"2-2 v 2-3 without", {kAllDecks, kAny, false, kAny}, pair(2), {2, 3}, 'N'},
    {"3-3 v 2-3 with double after split", {kAllDecks, kAny, true, kAny}, pair(3), {2, 3}, 'Y'},
    {"3-3 v 2-3 without", {kAllDecks, kAny, false, kAny}, pair(3), {2, 3}, 'N'},
    {"4-4 v 5-6 with double after split", {kAllDecks, kAny, true, kAny}, pair(4), {5, 6}, 'Y'},
    {"4-4 v 5-6 without", {kAllDecks, kAny, false, kAny}, pair(4), {5, 6}, 'N'},
    // Rows that hold under every rule set.
    {"12 v 2-3", {}, hardRow(12), {2, 3}, 'H'},
    {"12 v 4-6", {}, hardRow(12), {4, 5, 6}, 'S'},
    {"16 v T without surrender", {kAllDecks, kAny, kAny, false}, hardRow(16), {10}, 'H'},
    {"13 v 2-6", {}, hardRow(13), {2, 3, 4, 5, 6}, 'S'},
    {"16 v 7-8", {}, hardRow(16), {7, 8}, 'H'},
    {"17 v 2-T", {}, hardRow(17), {2, 3, 4, 5, 6, 7, 8, 9, 10}, 'S'},
    {"10 v 2-9", {}, hardRow(10), {2, 3, 4, 5, 6, 7, 8, 9}, 'D'},
    {"10 v T-A", {}, hardRow(10), {10, 11}, 'H'},
    {"8 everywhere", {}, hardRow(8), kAllUp, 'H'},
    {"A-A always", {}, pair(11), kAllUp, 'Y'},
    {"T-T never", {}, pair(10), kAllUp, 'N'},
    {"5-5 never", {}, pair(5), kAllUp, 'N'},
    {"8-8 v 2-T", {}, pair(8), {2, 3, 4, 5, 6, 7, 8, 9, 10}, 'Y'},
    {"8-8 v A, dealer stands", {kAllDecks, false, kAny, kAny}, pair(8), {11}, 'Y'},
    {"8-8 v A without surrender", {kAllDecks, kAny, kAny, false}, pair(8), {11}, 'Y'},
    {"9-9 v 7, T, A", {}, pair(9), {7, 10, 11}, 'N'},
    {"A-7 v 3-6", {}, softRow(7), {3, 4, 5, 6}, 'd'},
    {"A-7 v 7-8", {}, softRow(7), {7, 8}, 'S'},
    {"A-7 v 9-T", {}, softRow(7), {9, 10}, 'H'},
    {"A-9 always", {}, softRow(9), kAllUp, 'S'},
    {"A-6 v 3-6", {}, softRow(6), {3, 4, 5, 6}, 'D'},
    {"A-2 v 5-6", {}, softRow(2), {5, 6}, 'D'},
    {"A-2 v 7-A", {}, softRow(2), {7, 8, 9, 10, 11}, 'H'},
};

// Each case is tried against every rule set, and the shipped file is read again for each match. A
// case whose filter matches no rule set checks nothing and does not fail.
TEST(ShippedCharts, WellKnownCells) {
    for (const CellCase& cell : kCells) {
        for (const RuleSet& rules : allRuleSets()) {
            if (!cell.rules.matches(rules)) {
                continue;
            }
            const ChartBytes bytes = shipped(rules);
            // Each listed up-card is a separate check, so a failure message names the case, the
            // rule set and the card.
            for (int up : cell.upCards) {
                EXPECT_EQ(letterAt(bytes, cell.row, columnOfValue(up)), cell.letter)
                    << cell.what << ": " << rules.name() << " against up-card " << up;
            }
        }
    }
}

} // namespace
} // namespace chartgen
