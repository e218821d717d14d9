#pragma once
// Carrying out a bet action of the progression or the tracking on the bet in units. Defined
// here, inline, because it runs on nearly every deal.

#include "betting/BetAction.h"
#include "engine/Table.h"

namespace qv {

inline bool Table::WLChoices(int action, float amount) {
    switch (static_cast<BetAction>(action)) {
    case BetAction::SetBetTo:
        BetUnits = amount;
        ClampBet = false;
        break;
    case BetAction::IncreaseBetBy: BetUnits += amount; break;
    case BetAction::DecreaseBetBy: BetUnits -= amount; break;
    case BetAction::MultiplyBetBy: BetUnits *= amount; break;
    case BetAction::DivideBetBy:
        if (amount != 0) BetUnits /= amount; // a divisor of 0 leaves the bet as it is
        break;
    case BetAction::NewShoe: ResetVariables(1); break;
    default: return false; // "do nothing", and codes no list offers
    }
    if (BetUnits < 0) BetUnits = 0;
    if (BetUnits > 255) BetUnits = 255;
    return true;
}

} // namespace qv
