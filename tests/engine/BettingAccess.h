// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests set a betting state directly, to start from a state that would take many deals to
// reach.

#include "betting/Betting.h"

namespace qv {

struct BettingTestAccess {
    static BettingState& State(Betting& betting) { return betting.s_; }
};

namespace test {
inline BettingState& Money(Betting& betting) {
    return BettingTestAccess::State(betting);
}
} // namespace test

} // namespace qv
