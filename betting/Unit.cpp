// The betting unit and the typed bet.

#include <algorithm>
#include <cmath>

#include "engine/Table.h"
#include "engine/WholeNumber.h"

namespace qv {

void Table::GetUnit() {
    if (NormalPlay()) {
        CurrentBet = static_cast<float>(StrToInt(TypedBet));
        UnitSize = CurrentBet;
        BetUnits = 1.0f;
    } else if (Settings[game::BetUnit] == 0) {
        CurrentBet = static_cast<float>(LeadingInteger(Settings.Text(game::BetUnitText)));
        UnitSize = CurrentBet;
    } else {
        UnitPercent = static_cast<float>(LeadingDecimal(Settings.Text(game::BetUnitText)) * 0.01);
    }
}

void Table::CheckPercent() {
    const float x = static_cast<float>(BankRoll * UnitPercent);
    float i = std::trunc(x);
    if (x - i > 0.5f) i += 1;
    UnitSize = std::max(i, 1.0f);
}

void Table::nextbetExit(std::string_view text) {
    TypedBet = text;
    CurrentBet = static_cast<float>(StrToInt(text));
    UnitSize = CurrentBet;
    BetUnits = 1.0f;
    UnitPercent = 0;
    ProgOn = WLOn = BTOn = false;
}

} // namespace qv
