// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests reach a table's own state directly: to set up a shoe, a chart, a count or a run that
// would take many deals to reach, and to look at the working figures of a deal.

#include <initializer_list>

#include "BettingAccess.h"
#include "engine/Table.h"

namespace qv {

struct TableTestAccess {
    // The parts of a table's state that tests set up or look at, by their own names.
    struct Fields {
        decltype(Table::setup_)& Setup;
        decltype(Table::shoe)& shoe;
        decltype(Table::Chart)& Chart;
        decltype(Table::DataDir)& DataDir;
        decltype(Table::CardTable)& CardTable;
        decltype(Table::CutCard)& CutCard;
        decltype(Table::SoftAces)& SoftAces;
        decltype(Table::HandResult)& HandResult;
        decltype(Table::EndAction)& EndAction;
        decltype(Table::AutoRunning)& AutoRunning;
        decltype(Table::KeepDealing)& KeepDealing;
        decltype(Table::HandsDealt)& HandsDealt;
        decltype(Table::LastDealTime)& LastDealTime;
        decltype(Table::mode_)& mode_;
        decltype(Table::QuickLookArmed)& QuickLookArmed;
    };
    static Fields Of(Table& t) {
        return {t.setup_,      t.shoe,       t.Chart,        t.DataDir,   t.CardTable,
                t.CutCard,     t.SoftAces,   t.HandResult,   t.EndAction, t.AutoRunning,
                t.KeepDealing, t.HandsDealt, t.LastDealTime, t.mode_,     t.QuickLookArmed};
    }
    static Betting& BettingOf(Table& t) { return t.betting_; }
    // What was wrong with the data folder's chart file of the rules when it was last read.
    static const ChartFault& ChartFileFault(const Table& t) { return t.chartFault_; }
    // Steps of a deal that tests take on their own.
    static void AdjustWinnings(Table& t) { t.AdjustWinnings(); }
    static int AddTotal(Table& t, int rowStart) { return t.AddTotal(rowStart); }
    static void DrawCard(Table& t, int slot) { t.DrawCard(slot); }
    static void ShowCard(Table& t, int slot) {
        t.GetImage(slot);
        t.UpDateJpgs();
    }
};

namespace test {
// The table's own state: test::Inside(table).CutCard = 0, ...
inline TableTestAccess::Fields Inside(Table& table) {
    return TableTestAccess::Of(table);
}
// The betting state of a table.
inline BettingState& Money(Table& table) {
    return Money(TableTestAccess::BettingOf(table));
}
// Settles a deal of player 1 with those row results (one value: no split), as a deal hands
// them over to the betting part.
inline void SettleRows(Table& table, std::initializer_list<float> rows) {
    const auto inside = Inside(table);
    inside.CardTable.fill(0);
    std::size_t r = 0;
    for (float result : rows) {
        inside.CardTable[r * kRowSlots] = 'T';
        inside.CardTable[r * kRowSlots + 1] = '8';
        inside.HandResult[r++] = result;
    }
    TableTestAccess::AdjustWinnings(table);
}
// The table deals those settings from now on; its betting state stays as it is.
inline void ChangeSettings(Table& table, const SettingsImage& settings) {
    Inside(table).Setup = TestSetup::Of(settings);
}
} // namespace test

} // namespace qv
