// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out the chart's action for the row being played.

#include "Table.h"

namespace qv {

namespace {
constexpr int kFinished = 1;
}

// The row draws another card, unless it already holds ten: then it stands.
int Table::DrawAnother(int rowStart) const {
    return CurSlot - rowStart == kRowSlots - 1 ? kFinished : 0;
}

void Table::Double(int row, bool other) {
    if (!other) HandResult[row] = 2.0f;
    CurSlot += 1;
    DrawCard(CurSlot);
    SpecialAction(row, other, "Double");
}

int Table::RecordingPath(int row, bool other) {
    if (other) return kFinished;
    EndAction[row] = HandAction;
    EndSlot[row] = static_cast<char>(CurSlot & 0xff);
    return kFinished;
}

int Table::ShowActionInRow(int row) {
    const int rowStart = row * kRowSlots;
    // On to the row's last card; a row fills from its first slot without gaps.
    const int last = rowStart + Rows[static_cast<std::size_t>(row)].cards - 1;
    while (CurSlot < last) {
        CurSlot += 1;
        view.ProcessMessages();
    }
    const bool other = CurSlot > kPlayerSlots && CurSlot < kDealerRow;
    if (!other) HandResult[static_cast<std::size_t>(row)] = 1.0f;
    // Hitting, standing and busting come first: they are most of the decisions.
    if (HandAction == ChartAction::Hit) return DrawAnother(rowStart);
    if (HandAction == ChartAction::Stand) {
        SpecialAction(row, other, "Stand");
        return kFinished;
    }
    if (HandAction == ChartAction::Bust) return kFinished; // a bust row keeps the 1 just set
    return OtherAction(row, other);
}

int Table::OtherAction(int row, bool other) {
    const bool twoCards = PlaceInRow(CurSlot) == 1;
    const int rowStart = row * kRowSlots;
    const int playerStart = PlayerStart(row / kHandRows);
    const bool split = CardTable[HandRowStart(playerStart, 1)] != 0;

    // Doubling needs two cards, and after a split the rule must allow it.
    const bool noDas = setup_.noDoubleAfterSplit;
    const bool canDouble =
        twoCards && !(noDas && row != 0) && !(noDas && CardTable[rowStart + kRowSlots] != 0);

    switch (HandAction) {
    case ChartAction::Double:
        if (!canDouble) return DrawAnother(rowStart);
        Double(row, other);
        return kFinished;
    case ChartAction::DoubleElseStand:
        if (canDouble) Double(row, other);
        return kFinished;
    case ChartAction::Surrender:
        if (!twoCards || split) return DrawAnother(rowStart);
        SpecialAction(row, other, "Surrender");
        return RecordingPath(row, other);
    case ChartAction::SurrenderElseStand:
        if (!twoCards || split) return kFinished;
        SpecialAction(row, other, "Surrender");
        return RecordingPath(row, other);
    case ChartAction::SurrenderElseSplit:
        if (twoCards && !split) return RecordingPath(row, other);
        SplitSource = CurSlot;
        Split(rowStart, playerStart);
        return kFinished;
    case ChartAction::Split:
        SplitSource = CurSlot;
        Split(rowStart, playerStart);
        return kFinished;
    case ChartAction::Blackjack:
        if (CardTable[rowStart + kRowSlots] != 0 || row != 0 || !twoCards) return kFinished;
        SpecialAction(row, other, "Blackjack!!");
        if (!other) HandResult[row] = 1.5f;
        return kFinished;
    case ChartAction::Bust:
        if (!other) HandResult[row] = 1.0f;
        return kFinished;
    default: return RecordingPath(row, other);
    }
}

void Table::SurrenderNoDealerBJ(int row) {
    if (EndAction[row] != ChartAction::None) HandResult[row] = -0.5f;
}

} // namespace qv
