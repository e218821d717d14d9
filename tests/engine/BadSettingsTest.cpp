// SPDX-License-Identifier: GPL-3.0-or-later
// Settings no window writes, as hand-made or damaged options files bring them: the table holds
// them to what it can play and plays on. Each case here is a finding of the fuzz targets.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TableAccess.h"
#include "engine/Table.h"

namespace qv {
namespace {

void PlayAndCheck(Table& table, int deals) {
    const auto inside = test::Inside(table);
    inside.AutoRunning = AutoRun::Running;
    inside.KeepDealing = 1;
    for (int d = 0; d < deals && inside.KeepDealing != 0; ++d) {
        table.DealCards();
        ASSERT_TRUE(std::isfinite(table.Bets().BankRoll));
        ASSERT_TRUE(table.Bets().BetUnits >= 0 && table.Bets().BetUnits <= 255);
    }
}

TEST(BadSettings, EveryByteSetPlaysWithSevenPlayersAtMost) {
    SettingsImage image;
    image.bytes.fill(0xFF); // 255 players, 255 decks, penetration 255 ...
    NullView view;
    Table table(view, 1, image, QUORVANE_SHIPPED_DATA);
    EXPECT_EQ(table.Options().NumPlayers(), 7);
    EXPECT_EQ(table.Options().NumDecks(), 2);
    PlayAndCheck(table, 300);
}

// Options files the fuzz targets made, kept as they found them.
class Finding : public ::testing::TestWithParam<const char*> {};

TEST_P(Finding, PlaysWithinBounds) {
    const std::string path = std::string(QUORVANE_FINDINGS) + "/" + GetParam();
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    SettingsImage image;
    for (std::size_t i = 0; i < bytes.size() && i < image.bytes.size(); ++i)
        image.bytes[i] = static_cast<std::uint8_t>(bytes[i]);
    NullView view;
    Table table(view, 7, image, QUORVANE_SHIPPED_DATA);
    PlayAndCheck(table, 300);
}

// every-byte-ff: 255 players wrote past the card table.
// bet-units-round-off: a bet of 255 units of $160,330 divided back into units gave 255.00002.
INSTANTIATE_TEST_SUITE_P(FuzzFindings, Finding,
                         ::testing::Values("every-byte-ff.sav", "bet-units-round-off.sav"));

TEST(BadSettings, AllZeroImagePlaysOnePlayer) {
    NullView view;
    Table table(view, 1, SettingsImage{}, QUORVANE_SHIPPED_DATA);
    EXPECT_EQ(table.Options().NumPlayers(), 1);
    PlayAndCheck(table, 300);
}

} // namespace
} // namespace qv
