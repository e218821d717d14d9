// Carrying out the chart letter of the row being played.

#include "Table.h"

namespace qv {

namespace {
constexpr int kFinished = 1;
}

// The row draws another card, unless it already holds ten: then it stands.
int Table::DrawAnother() const {
    return PlaceInRow(CurSlot) == kRowSlots - 1 ? kFinished : 0;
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

int Table::ShowAction() {
    while (PlaceInRow(CurSlot) < kRowSlots - 1 && CardTable[CurSlot + 1] != 0) {
        CurSlot += 1;
        view.ProcessMessages();
    }
    const int row = RowOf(CurSlot);
    const bool twoCards = PlaceInRow(CurSlot) == 1;
    const int rowStart = row * kRowSlots;
    const int playerStart = row / 4 * 40;
    const bool other = CurSlot > 40 && CurSlot < kDealerRow;
    const bool split = CardTable[playerStart + 10] != 0;
    if (!other) HandResult[row] = 1.0f;

    // Doubling needs two cards, and after a split the rule must allow it.
    const bool noDas = Settings.NoDoubleAfterSplit();
    const bool canDouble =
        twoCards && !(noDas && row != 0) && !(noDas && CardTable[rowStart + 10] != 0);

    switch (HandAction) {
    case 'H': return DrawAnother();
    case 'S': SpecialAction(row, other, "Stand"); return kFinished;
    case 'D':
        if (!canDouble) return DrawAnother();
        Double(row, other);
        return kFinished;
    case 'd':
        if (canDouble) Double(row, other);
        return kFinished;
    case 'R':
        if (!twoCards || split) return DrawAnother();
        SpecialAction(row, other, "Surrender");
        return RecordingPath(row, other);
    case 'Q':
        if (!twoCards || split) return kFinished;
        SpecialAction(row, other, "Surrender");
        return RecordingPath(row, other);
    case 'r':
        if (twoCards && !split) return RecordingPath(row, other);
        SplitSource = CurSlot;
        Split(rowStart, playerStart);
        return kFinished;
    case 'Y':
        SplitSource = CurSlot;
        Split(rowStart, playerStart);
        return kFinished;
    case 'B':
        if (CardTable[rowStart + 10] != 0 || row != 0 || !twoCards) return kFinished;
        SpecialAction(row, other, "Blackjack!!");
        if (!other) HandResult[row] = 1.5f;
        return kFinished;
    case 'X':
        if (!other) HandResult[row] = 1.0f;
        return kFinished;
    default: return RecordingPath(row, other);
    }
}

void Table::SurrenderNoDealerBJ(int row) {
    if (EndAction[row] != 0) HandResult[row] = -0.5f;
}

} // namespace qv
