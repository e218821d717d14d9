// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bet action of every progression step, of the default action and of the win/loss
// tracking table.

#include <array>
#include <cstdint>

namespace qv {

enum class BetAction : std::uint8_t {
    DoNothing = 0,
    SetBetTo = 1,
    IncreaseBetBy = 2,
    DecreaseBetBy = 3,
    MultiplyBetBy = 4,
    DivideBetBy = 5,
    NewShoe = 6,
};

// The items of every action list, in code order.
inline constexpr std::array<const char*, 7> kBetActionItems = {
    "do nothing",      "set bet to",    "increase bet by",    "decrease bet by",
    "multiply bet by", "divide bet by", "new shoe/reshuffle",
};

} // namespace qv
