// Settings no window writes, as hand-made or damaged options files bring them: the table holds
// them to what it can play and plays on. Each case here is a finding of the fuzz targets.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Table.h"

namespace qv {
namespace {

void PlayAndCheck(Table& table, int deals) {
    table.AutoRunning = 1;
    table.AutoBtnTag = 1;
    for (int d = 0; d < deals && table.AutoBtnTag != 0; ++d) {
        table.DealCards();
        ASSERT_TRUE(std::isfinite(table.BankRoll));
        ASSERT_TRUE(table.BetUnits >= 0 && table.BetUnits <= 255);
    }
}

TEST(BadSettings, EveryByteSetPlaysWithSevenPlayersAtMost) {
    SettingsImage image;
    image.bytes.fill(0xFF); // 255 players, 255 decks, penetration 255 ...
    NullView view;
    Table table(view, 1, image, QUORVANE_SHIPPED_DATA);
    EXPECT_EQ(table.Settings.NumPlayers(), 7);
    EXPECT_EQ(table.Settings.NumDecks(), 2);
    PlayAndCheck(table, 300);
}

TEST(BadSettings, AllZeroImagePlaysOnePlayer) {
    NullView view;
    Table table(view, 1, SettingsImage{}, QUORVANE_SHIPPED_DATA);
    EXPECT_EQ(table.Settings.NumPlayers(), 1);
    PlayAndCheck(table, 300);
}

} // namespace
} // namespace qv
