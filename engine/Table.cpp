// SPDX-License-Identifier: GPL-3.0-or-later
#include "Table.h"
#include <algorithm>
#include <cstring>

#include "HandTotals.h"

namespace qv {

Table::Table(TableView& v, std::uint64_t seed, const SettingsImage& settings, std::string dataDir,
             std::string shippedCharts)
    : view(v), setup_(TestSetup::Of(settings)), shoe(seed), DataDir(std::move(dataDir)),
      ShippedCharts(std::move(shippedCharts)), quietView_(!v.ShowsAnything()) {
    shoe.CloseQuickDraws(true); // every card drawn outside an automatic run may be shown
    StartTest();
}

void Table::ShuffleAndStart() {
    for (int i = 0; i < 3; ++i)
        Shuffle();
}

template <int Count> void Table::ClearRows(int firstSlot) {
    std::memset(CardTable.data() + firstSlot, 0, Count * kRowSlots);
    std::memset(static_cast<void*>(Rows.data() + RowOf(firstSlot)), 0, Count * sizeof(RowCount));
}

// Empties the rows that can hold cards: those of the players in the game and the dealer's.
void Table::ClearCardTable() {
    const int players = setup_.players;
    // The rows of split hands hold cards only after a split: most deals leave them empty.
    if (splitRowsUsed_) [[unlikely]] {
        for (int p = 0; p < players; ++p)
            ClearRows<kHandRows>(PlayerStart(p));
        splitRowsUsed_ = false;
    } else {
        ClearRows<1>(0); // every table seats player 1
        for (int p = 1; p < players; ++p)
            ClearRows<1>(PlayerStart(p));
    }
    std::memset(CardTable.data() + kDealerRow, 0, kRowSlots);
    Rows[RowOf(kDealerRow)] = {};
}

void Table::DrawAndShowCard(int slot) {
    PutCard(slot, shoe.Draw().rank);
    if (!GraphicsOn()) return;
    GetImage(slot);
    UpDateJpgs();
}

void Table::ShuffleNow() {
    for (int i = 0; i < 3; ++i)
        Shuffle();
    shoe.CardPos = 0;
    ClearTable(); // the figures on show are emptied; the values behind them stay
}

// The same totals as the row scans of HandTotals.h, from the row's running count.
int Table::AddTotal(int rowStart) {
    const RowCount row = Rows[static_cast<std::size_t>(RowOf(rowStart))];
    SoftAces = IsSoft(row) ? 1 : 0;
    return BestTotal(row);
}

signed char Table::AddNonAces(int rowStart) const {
    return static_cast<signed char>(Rows[static_cast<std::size_t>(RowOf(rowStart))].hard - 1);
}

void Table::StartTest() {
    betting_ = Betting(setup_.betting);
    WithBetting([this] { betting_.StartTest(news_); });
    CutCard = setup_.shoe.cutCard;
    GetChartData();
    view.SetCaption(Ctl::tracklabel, " ");
    if (Bets().BTOn) view.SetCaption(Ctl::tracklabel, "bet-track");
    if (Bets().WLOn) view.SetCaption(Ctl::tracklabel, "win-loss");
    shoe.SetDecks(setup_.shoe.decks);
    ResetDeck();
    for (int i = 0; i < 3; ++i)
        Shuffle();
    view.SetCaption(Ctl::bettotal, "");
    view.SetCaption(Ctl::ELabel, "");
    ShowTestFigures();
}

} // namespace qv
