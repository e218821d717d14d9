#pragma once
// Settings and scripted settlements for tests of the betting engine.

#include <initializer_list>

#include "RecordingView.h"
#include "TableAccess.h"
#include "betting/Records.h"
#include "engine/Table.h"

namespace qv::test {

inline void SetProg(SettingsImage& s, int offset, int value) {
    s[kProgressionOffset + offset] = static_cast<std::uint8_t>(value);
}
inline void SetTrack(SettingsImage& s, int offset, int value) {
    s[kTrackingOffset + offset] = static_cast<std::uint8_t>(value);
}

// Step n of a ten-step table: action, amount in half units, EndSeq.
inline void SetStep(SettingsImage& s, int base, int n, int action, int halfUnits, int endSeq = 0) {
    SetProg(s, base + n, action);
    SetProg(s, base + 10 + n, halfUnits);
    SetProg(s, base + 20 + n, endSeq);
}

inline void SetCombination(SettingsImage& s, int wins, int losses, int action, int halfUnits,
                           int endSeq = 0, int kind = 0) {
    const int i = wins * 10 + losses;
    SetProg(s, prog::WLAction + i, action);
    SetProg(s, prog::WLAmount + i, halfUnits);
    SetProg(s, prog::WLEndSeq + i, endSeq);
    SetProg(s, prog::WLKind + i, kind);
}

// A $1000 bankroll, a dollar unit, table limits, progressions on from one unit.
inline SettingsImage BettingSettings(const char* unit = "10", int low = 10, int high = 250) {
    SettingsImage s = DefaultSettings();
    s.SetText(game::BetUnitText, unit);
    s[game::BetLLim] = static_cast<std::uint8_t>(low);
    s[game::BetULim] = static_cast<std::uint8_t>(high);
    SetProg(s, prog::ProgEnable, 7);
    SetProg(s, prog::StartBet, 1);
    return s;
}

// Settles one deal of player 1 with the given row results (one value: no split), the way a
// single deal does: the quick-look lines are emptied first.
inline void Settle(Table& table, RecordingView& view, std::initializer_list<float> rows) {
    for (Ctl q : {Ctl::Q1, Ctl::Q2, Ctl::Q3, Ctl::Q4, Ctl::Q5})
        view.SetCaption(q, "");
    const auto inside = Inside(table);
    inside.CardTable.fill(0);
    int r = 0;
    for (float result : rows) {
        inside.CardTable[r * 10] = 'T';
        inside.CardTable[r * 10 + 1] = '8';
        inside.HandResult[r++] = result;
    }
    table.AdjustWinnings();
}

} // namespace qv::test
