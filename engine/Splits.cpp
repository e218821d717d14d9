// SPDX-License-Identifier: GPL-3.0-or-later
// Playing one player's hand to its end, and splitting pairs into up to four hands.

#include "Table.h"

namespace qv {

void Table::PlayRemainingCards(int slot) {
    // Every card of the hand goes to the slot's row.
    const int row = RowOf(slot);
    const int rowStart = row * kRowSlots;
    CurSlot = slot;
    int finished = 0;
    do {
        DrawCardInRow(CurSlot, row);
        ChooseAction(rowStart);
        finished = ShowActionInRow(row);
        CurSlot += 1;
    } while (finished == 0);
}

void Table::Split(int rowStart, int playerStart) {
    if (CardTable[HandRowStart(playerStart, 3)] != 0)
        return; // four hands already: stand with the pair
    if (CardTable[HandRowStart(playerStart, 2)] != 0)
        ThreeSplit(rowStart, playerStart);
    else if (CardTable[HandRowStart(playerStart, 1)] != 0)
        TwoSplit(rowStart, playerStart);
    else
        OneSplit(playerStart);
}

char Table::TakeCard(int slot) {
    const char rank = CardTable[static_cast<std::size_t>(slot)];
    if (rank == 0) return 0;
    RemoveCard(Rows[static_cast<std::size_t>(RowOf(slot))], rank);
    CardTable[static_cast<std::size_t>(slot)] = 0;
    return rank;
}

void Table::SplitsVisible(int newRowStart) {
    splitRowsUsed_ = true;
    PutCard(newRowStart, TakeCard(SplitSource));
    if (GraphicsOn()) {
        GetImage(newRowStart);
        UpDateJpgs();
    }
}

void Table::OneSplit(int p) {
    const int second = HandRowStart(p, 1);
    SplitsVisible(second);
    // The first hand is dealt again from its second card. A chart that splits a hand of more
    // than two cards leaves a card there: the new card replaces it, as on the table.
    TakeCard(p + 1);
    if (CardTable[p] == 'A') {
        // Split aces receive one card each and are not played further.
        DrawCard(p + 1);
        DrawCard(second + 1);
        if (p == 0) HandResult[1] = 1.0f;
        return;
    }
    PlayRemainingCards(p + 1);
    if (CardTable[second + 1] == 0) PlayRemainingCards(second + 1);
}

void Table::TwoSplit(int s, int p) {
    SplitsVisible(HandRowStart(p, 2));
    for (int h = s; h <= HandRowStart(p, 2); h += kRowSlots)
        if (CardTable[h + 1] == 0) PlayRemainingCards(h + 1);
}

void Table::ThreeSplit(int s, int p) {
    SplitsVisible(HandRowStart(p, 3));
    for (int h = s; h <= HandRowStart(p, 3); h += kRowSlots)
        if (CardTable[h + 1] == 0) PlayRemainingCards(h + 1);
}

} // namespace qv
