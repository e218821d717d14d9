#pragma once
// Tests reach a table's own state directly: to set up a shoe, a chart, a count or a run that
// would take many deals to reach, and to look at the working figures of a deal.

#include "engine/Table.h"

namespace qv {

struct TableTestAccess {
    // The parts of a table's state that tests set up or look at, by their own names.
    struct Fields {
        decltype(Table::Settings)& Settings;
        decltype(Table::shoe)& shoe;
        decltype(Table::Chart)& Chart;
        decltype(Table::DataDir)& DataDir;
        decltype(Table::CardTable)& CardTable;
        decltype(Table::CutCard)& CutCard;
        decltype(Table::ShoeCount)& ShoeCount;
        decltype(Table::SoftAces)& SoftAces;
        decltype(Table::HandResult)& HandResult;
        decltype(Table::EndAction)& EndAction;
        decltype(Table::AutoRunning)& AutoRunning;
        decltype(Table::AutoBtnTag)& AutoBtnTag;
        decltype(Table::HandsDealt)& HandsDealt;
        decltype(Table::LastDealTime)& LastDealTime;
        decltype(Table::BackgroundFile)& BackgroundFile;
        decltype(Table::QuickLookArmed)& QuickLookArmed;
    };
    static Fields Of(Table& t) {
        return {t.Settings,   t.shoe,         t.Chart,          t.DataDir,
                t.CardTable,  t.CutCard,      t.ShoeCount,      t.SoftAces,
                t.HandResult, t.EndAction,    t.AutoRunning,    t.AutoBtnTag,
                t.HandsDealt, t.LastDealTime, t.BackgroundFile, t.QuickLookArmed};
    }
};

namespace test {
// The table's own state: test::Inside(table).CutCard = 0, ...
inline TableTestAccess::Fields Inside(Table& table) {
    return TableTestAccess::Of(table);
}
} // namespace test

} // namespace qv
