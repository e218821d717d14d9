// SPDX-License-Identifier: GPL-3.0-or-later
// Long seeded runs under every rule set: invariants that must hold after every deal.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "TableAccess.h"
#include "engine/HandTotals.h"
#include "engine/Table.h"

namespace qv {
namespace {

// Plays 64 seeded runs of 6000 deals each, across deck counts, player counts and every mix of
// three rule bits, with the shipped chart and painting suspended. After each deal it checks the
// following: the bankroll moved by the bet times the row results, and each result is an allowed
// payout. The table's running total and soft-ace count must match a scan of each row, rows must
// hold cards without gaps, and no stop request may be left pending. After each run, the shoe must
// still hold the same ranks.
std::map<char, int> RankCounts(const Shoe& shoe) {
    std::map<char, int> counts;
    // Counts every entry up to Size, not only the unused ones, so dealing and reshuffling do not
    // change the result.
    for (int i = 0; i < shoe.Size(); ++i)
        ++counts[shoe.Entries[i].rank];
    return counts;
}

bool IsRank(char c) {
    return CardValue(c) != 0;
}

void CheckDeal(Table& table, double bankRollBefore) {
    double expected = bankRollBefore;
    for (float r : table.LastDeal().rows)
        expected += table.Bets().CurrentBet * r;
    ASSERT_EQ(table.Bets().BankRoll, expected);
    for (float r : table.LastDeal().rows)
        ASSERT_TRUE(r == 0 || r == 1 || r == -1 || r == 2 || r == -2 || r == 1.5f || r == -0.5f)
            << r;
    // 29 rows of ten slots: four for each of seven seats, plus the dealer's.
    for (int row = 0; row < 29; ++row) {
        // The running counts agree with a scan of the row.
        signed char scanned = 0;
        const int total = AddTotal(&table.Cards()[row * 10], scanned);
        ASSERT_EQ(TableTestAccess::AddTotal(table, row * 10), total) << "row " << row;
        // SoftAces is read right after the table's own total of the same row.
        ASSERT_EQ(test::Inside(table).SoftAces, scanned) << "row " << row;
        bool ended = false;
        for (int i = row * 10; i < row * 10 + 10; ++i) {
            const char c = table.Cards()[i];
            // Once an empty slot is seen, every later slot of the row must also be empty.
            if (c == 0) ended = true;
            ASSERT_TRUE(c == 0 || (!ended && IsRank(c))) << "row " << row << " slot " << i;
        }
    }
    ASSERT_NE(test::Inside(table).AutoRunning, AutoRun::Stopping);
}

TEST(LongRun, InvariantsHoldUnderEveryRuleSet) {
    const int kDealsPerRun = 6000;
    int runs = 0;
    for (int decks : {2, 4, 6, 8})
        for (int rules = 0; rules < 8; ++rules)
            for (int players : {1, 7}) {
                SettingsImage s = DefaultSettings();
                s[game::NumDecks] = static_cast<std::uint8_t>(decks);
                s[game::NumPlayers] = static_cast<std::uint8_t>(players);
                // Bit 0 sets both continuous shuffling (penetration 0) and the dealer-option byte,
                // bit 1 the DAS byte and bit 2 surrender; bit 0's two settings always change
                // together.
                s[game::Penetration] = static_cast<std::uint8_t>(rules % 2 ? 0 : 90);
                s[game::DlrOptions] = rules & 1;
                s[game::DAS] = (rules >> 1) & 1;
                s[game::SurrOptions] = (rules >> 2) & 1;
                NullView view;
                // Each run gets its own seed, 1000 plus the run number.
                Table table(view, 1000 + static_cast<std::uint64_t>(runs++), s,
                            QUORVANE_SHIPPED_DATA);
                ASSERT_TRUE(table.ChartInUse().Loaded()) << decks << " decks, rules " << rules;
                // Running keeps every one of the 384,000 deals from painting.
                test::Inside(table).AutoRunning = AutoRun::Running;
                const Shoe& shoe = test::Inside(table).shoe;
                const auto composition = RankCounts(shoe);
                for (int d = 0; d < kDealsPerRun; ++d) {
                    const double before = table.Bets().BankRoll;
                    table.DealCards();
                    ASSERT_NO_FATAL_FAILURE(CheckDeal(table, before));
                }
                // Reshuffles may only reorder the shoe, so the rank counts end as they began.
                EXPECT_EQ(RankCounts(shoe), composition);
                EXPECT_EQ(table.Deals(), kDealsPerRun);
            }
}

} // namespace
} // namespace qv
