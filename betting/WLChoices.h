// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carrying out a bet action of the progression or the tracking on the bet in units. Defined
// here, inline, because it runs on nearly every deal.

#include "betting/BetAction.h"
#include "betting/Betting.h"

namespace qv {

inline bool Betting::WLChoices(int action, float amount) {
    switch (static_cast<BetAction>(action)) {
    case BetAction::SetBetTo:
        s_.BetUnits = amount;
        clampBet_ = false;
        break;
    case BetAction::IncreaseBetBy: s_.BetUnits += amount; break;
    case BetAction::DecreaseBetBy: s_.BetUnits -= amount; break;
    case BetAction::MultiplyBetBy: s_.BetUnits *= amount; break;
    case BetAction::DivideBetBy:
        if (amount != 0) s_.BetUnits /= amount; // a divisor of 0 leaves the bet as it is
        break;
    case BetAction::NewShoe: Reset(1); break;
    default: return false; // "do nothing", and codes no list offers
    }
    if (s_.BetUnits < 0) s_.BetUnits = 0;
    if (s_.BetUnits > 255) s_.BetUnits = 255;
    return true;
}

} // namespace qv
