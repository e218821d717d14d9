#pragma once
// Tests set a table's betting state directly, to start from a state that would take many
// deals to reach.

#include "betting/Betting.h"
#include "engine/Table.h"

namespace qv {

struct BettingTestAccess {
    static BettingState& State(Betting& betting) { return betting.s_; }
};

namespace test {
inline BettingState& Money(Table& table) {
    return BettingTestAccess::State(table.BettingPart());
}
} // namespace test

} // namespace qv
