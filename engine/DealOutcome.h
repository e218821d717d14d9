// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one deal did to player 1: the record a table fills as it settles, for whoever runs
// the table to read instead of working it out again from the table's fields.

#include <array>
#include <bit>
#include <cstdint>

namespace qv {

// The bankroll stop limit that ended an automatic run.
enum class StopLimit : std::uint8_t { None, Upper, Lower };

// What ended or restarted the test at a deal, rarely anything: the four bytes are tested at
// once.
struct DealEvents {
    StopLimit stop = StopLimit::None; // the stop limit the deal reached, if any
    // Resets of the test made by the bankroll limits after this deal: reaching the upper
    // limit's amount, and losing the lower limit's amount (both can happen in one deal).
    std::uint8_t upperResets = 0;
    std::uint8_t lowerResets = 0;
    std::uint8_t unused = 0;

    bool Any() const { return std::bit_cast<std::uint32_t>(*this) != 0; }
};

struct DealOutcome {
    // Player 1's rows as settled, in bets: 1 a win, -1 a loss, 1.5 a blackjack, 2 and -2 a
    // doubled row, -0.5 a surrender, 0 a push or a row not played.
    std::array<float, 4> rows{};
    float bet = 0;     // the bet the deal was dealt at, in dollars
    double change = 0; // the bankroll's change
    // +1 when the deal was counted as won, -1 as lost, 0 when neither (the WINS and LOSSES
    // counters of the table).
    signed char counted = 0;
    DealEvents events;
};

} // namespace qv
