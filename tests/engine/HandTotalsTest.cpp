// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "engine/Cards.h"
#include "engine/HandTotals.h"

namespace qv {
namespace {

// Checks hand totals on one ten-slot row. Each case copies a hand string into a zeroed row, as the
// table stores one, then compares AddTotal's total and soft-ace count and AddNonAces' figure. A
// second test checks how ConvertTens and CardValue map ranks.
struct TotalCase {
    const char* hand;
    int total;
    int softAces;
    int nonAces;
};

class HandTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(HandTotals, TotalSoftAcesAndNonAces) {
    const TotalCase& c = GetParam();
    // Ten zeroed slots match a table row; a ten-card hand fills it with no terminating zero, so
    // the totals must stop at ten slots.
    char row[10] = {};
    std::string(c.hand).copy(row, 10);
    // Starting at -1 shows that AddTotal writes the soft count, even for the empty row.
    signed char soft = -1;
    EXPECT_EQ(AddTotal(row, soft), c.total);
    EXPECT_EQ(soft, c.softAces);
    EXPECT_EQ(AddNonAces(row), c.nonAces);
}

// The expected AddNonAces figures are the total less 11 when an ace counts soft and less 1
// otherwise, even with no ace: A43 gives 18-11=7, A6T 17-1=16, KQ5 25-1=24, and the empty row
// 0-1=-1.
INSTANTIATE_TEST_SUITE_P(Rows, HandTotals,
                         ::testing::Values(TotalCase{"AK", 21, 1, 10}, TotalCase{"AA", 12, 1, 1},
                                           TotalCase{"AAAAAA", 16, 1, 5},
                                           TotalCase{"A6T", 17, 0, 16}, TotalCase{"A6", 17, 1, 6},
                                           TotalCase{"KQ5", 25, 0, 24}, TotalCase{"A43", 18, 1, 7},
                                           TotalCase{"AA5", 17, 1, 6},
                                           TotalCase{"2222A22222", 19, 0, 18},
                                           TotalCase{"", 0, 0, -1}));

TEST(Cards, ConvertTensAndValues) {
    // ':' and ';' follow '9' in ASCII, so converted ranks sort 2 to 9, then ten, then ace.
    EXPECT_EQ(ConvertTens('K'), ':');
    EXPECT_EQ(ConvertTens('T'), ':');
    EXPECT_EQ(ConvertTens('A'), ';');
    EXPECT_EQ(ConvertTens('9'), '9');
    EXPECT_EQ(CardValue('Q'), 10);
    EXPECT_EQ(CardValue('A'), 11);
    EXPECT_EQ(CardValue(0), 0);
}

} // namespace
} // namespace qv
