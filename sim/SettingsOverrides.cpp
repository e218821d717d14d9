// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsOverrides.h"

#include <cmath>
#include <string>

#include "betting/Betting.h"
#include "betting/Records.h"
#include "options/TestSetup.h"

namespace qv::sim {

bool IsRulesName(std::string_view n) {
    // Exactly four characters, each from its own set: "6hdl" passes, while "3sdn" fails on the
    // deck count and "6hd" fails on length.
    return n.size() == 4 && std::string_view("2468").find(n[0]) != std::string_view::npos &&
           (n[1] == 's' || n[1] == 'h') && (n[2] == 'd' || n[2] == 'n') &&
           (n[3] == 'n' || n[3] == 'l');
}

void SetRules(SettingsImage& s, std::string_view name) {
    // Assumes name passed IsRulesName; the digit minus '0' gives the deck count 2, 4, 6 or 8.
    s[game::NumDecks] = static_cast<std::uint8_t>(name[0] - '0');
    s[game::DlrOptions] = name[1] == 'h';
    s[game::DAS] = name[2] == 'n';
    s[game::SurrOptions] = name[3] == 'l';
}

void SetFlatBets(SettingsImage& s) {
    if (s[game::BetUnit] != 0) {
        // The dollar unit is read while BetUnit still holds its non-zero value, then stored as
        // whole-dollar text with BetUnit 0: a start unit of 12.6 becomes "13".
        const float unit = BettingAtStart(TestSetup::Of(s).betting).UnitSize;
        s[game::BetUnit] = 0;
        s.SetText(game::BetUnitText, std::to_string(std::lround(unit)));
    }
    s[kProgressionOffset + prog::ProgEnable] = 0;
    s[kTrackingOffset + track::BTEnable] = 0;
    s[kTrackingOffset + track::WLEnable] = 0;
}

void SetFlatBetting(SettingsImage& s) {
    SetFlatBets(s);
    // Zeroing both limit groups turns the bankroll stop limits off.
    s[game::ULGroup] = 0;
    s[game::LLGroup] = 0;
}

} // namespace qv::sim
