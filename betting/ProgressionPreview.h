// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a progression bets: the bets of a test through runs of losses and of wins, worked out
// by the betting part itself. It is made from the settings and fed the wins and losses one
// settlement at a time, as a deal settles them; the bets are the ones it takes. No table is
// set up and no chart read.

#include <array>

#include "options/SettingsImage.h"

namespace qv {

struct PreviewBet {
    float units = 0;   // the bet in units, as the table carries it to the next deal
    float dollars = 0; // the bet the table takes
    // The bet the same progression makes at a table without limits (dollars); it differs
    // from `dollars` once the table maximum or minimum has changed a bet of the run.
    float unlimited = 0;

    bool Limited() const;
};

// A run of bets: entry 0 is the first bet of a test, entry n the bet after n results.
using PreviewRun = std::array<PreviewBet, 11>;

struct ProgressionPreview {
    PreviewRun losses; // after 1..10 losses in a row
    PreviewRun wins;   // after 1..10 wins in a row
    // Entry n: the bet after n losses in a row and then a win (entry 0: after one win).
    PreviewRun winAfterLosses;
};

// The first entry of a run that a table limit changed; -1 when none.
int FirstLimited(const PreviewRun& run);

// The bets of the settings' progression, trackings and special combinations at their unit
// and table limits. Bankroll limits are left out: the runs show bets, not the end of a test.
ProgressionPreview PreviewProgression(const SettingsImage& settings);

} // namespace qv
