// Handing a settled deal to the betting part, and the outcome it leaves.

#include "engine/Table.h"

namespace qv {

void Table::AdjustWinnings() {
    // Player 1's rows in use come first; the others hold no result and no bet.
    int rows = 1;
    if (CardTable[FirstHandRow(1)] != 0) [[unlikely]]
        for (int hand = 1; hand < kHandRows; ++hand)
            rows += CardTable[FirstHandRow(hand)] != 0;
    // A blackjack of player 1 gives the window a moment to show it.
    if (!quietView_) [[unlikely]]
        for (int r = 0; r < rows; ++r)
            if (HandResult[static_cast<std::size_t>(r)] == 1.5f) view.ProcessMessages();
    betting_.Settle(HandResult, rows, Outcome);
    Outcome.rows = HandResult;
    HandResult.fill(0.0f);
}

} // namespace qv
