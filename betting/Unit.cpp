// SPDX-License-Identifier: GPL-3.0-or-later
// The betting unit and the typed bet.

#include <algorithm>
#include <cmath>

#include "betting/Settle.h"
#include "engine/NumberFormat.h"
#include "engine/WholeNumber.h"

namespace qv {

void Betting::GetUnit() {
    if (s_.TypedBets) {
        // The bet the typed-bet box shows, read as the box's text is read.
        s_.CurrentBet = static_cast<float>(StrToInt(FormatGeneral(s_.TypedBet)));
        s_.UnitSize = s_.CurrentBet;
        s_.BetUnits = 1.0f;
    } else if (!rules_->unitInPercent) {
        s_.CurrentBet = rules_->unitDollars;
        s_.UnitSize = s_.CurrentBet;
    } else {
        s_.UnitPercent = rules_->unitShare;
    }
}

void Betting::CheckPercent() {
    const float x = static_cast<float>(s_.BankRoll * s_.UnitPercent);
    float i = std::trunc(x);
    if (x - i > 0.5f) i += 1;
    s_.UnitSize = std::max(i, 1.0f);
}

int Betting::TakeTypedBet(std::string_view text) {
    const int typed = StrToInt(text);
    steadyBet_ = false;
    // A table takes no bet above its maximum or below its minimum, a typed one included.
    float bet = static_cast<float>(typed);
    if (bet > rules_->betHigh)
        bet = rules_->betHigh;
    else if (bet < rules_->betLow)
        bet = rules_->betLow;
    s_.CurrentBet = bet;
    s_.TypedBet = bet;
    s_.UnitSize = s_.CurrentBet;
    s_.BetUnits = 1.0f;
    s_.UnitPercent = 0;
    s_.ProgOn = s_.WLOn = s_.BTOn = false;
    return typed;
}

} // namespace qv
