// SPDX-License-Identifier: GPL-3.0-or-later
// The chart decision for the hand being played.

#include "Table.h"

namespace qv {

// When the user's chart is refused, the shipped chart of the same name is read into Chart. The
// view is told whether that fallback loaded.
void Table::GetChartData() {
    const std::string name = setup_.ChartFile();
    chartFault_ = ReadChartFile(DataPath(name), Chart);
    if (chartFault_.Ok()) return;
    // The user's file stays as it is; the table plays by the chart shipped for these rules.
    const bool shipped =
        !ShippedCharts.empty() && ReadChartFile(ShippedCharts + "/" + name, Chart).Ok();
    view.ChartRefused(DataPath(name), chartFault_, shipped);
}

// The chart row is 9 minus the rank's column: a pair of 8s (column 6) reads row 3, and a pair of
// aces (column 9) reads row 0.
ChartAction Table::Pairs(int rowStart) const {
    return Chart.At(9 - ChartColumn(CardTable[rowStart]), UpCardColumn()); // 59 - ConvertTens
}

// Totals from 18 to 21 stand and those under 8 hit without the chart. Others read row 35 minus the
// total, so 17 reads row 18 and 8 reads row 27.
ChartAction Table::HardTotal(int rowStart) {
    const int t = RowTotal(rowStart);
    if (t > 21) return ChartAction::Bust;
    if (t > 17) return ChartAction::Stand;
    if (t < 8) return ChartAction::Hit;
    return Chart.At(35 - t, UpCardColumn());
}

// A Hit draws into the empty slot and looks again. Once the non-ace cards pass 9 the row is played
// as a hard total. For example, non-aces of 2 read row 17.
ChartAction Table::SoftTotal(int rowStart, int nonAces, int emptySlot) {
    const ChartAction a = Chart.At(19 - nonAces, UpCardColumn());
    if (a != ChartAction::Hit) return a;
    if (emptySlot >= rowStart + kRowSlots)
        return ChartAction::Stand; // a row holds ten cards at most
    DrawCard(emptySlot);
    CurSlot += 1;
    const int next = AddNonAces(rowStart);
    if (next > 9) return HardTotal(rowStart);
    HandAction = SoftTotal(rowStart, next, emptySlot + 1);
    return HandAction;
}

// A pair whose chart action is not Split falls through to the total rules. A row with no aces, or
// with non-aces over 10, is played as hard, and a soft row totalling 21 is marked Blackjack.
void Table::ChooseAction(int rowStart) {
    if (CardTable[rowStart] == CardTable[rowStart + 1]) {
        HandAction = Pairs(rowStart);
        if (HandAction == ChartAction::Split) return;
    }
    const RowCount& row = Rows[static_cast<std::size_t>(RowOf(rowStart))];
    const int empty = rowStart + row.cards;
    const int nonAces = row.aces > 0 ? AddNonAces(rowStart) : 0;
    if (nonAces > 10 || nonAces == 0)
        HandAction = HardTotal(rowStart);
    else if (RowTotal(rowStart) == 21)
        HandAction = ChartAction::Blackjack;
    else
        HandAction = SoftTotal(rowStart, nonAces, empty);
}

} // namespace qv
