// Handing a settled deal to the betting part, and the outcome it leaves.

#include "engine/Table.h"

namespace qv {

void Table::AdjustWinnings() {
    betting_.Settle(Outcome);
    Outcome.rows = HandResult;
    HandResult.fill(0.0f);
}

} // namespace qv
