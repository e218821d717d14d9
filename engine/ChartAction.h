// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the strategy chart tells a row to do, and the two choices the table makes itself (a
// bust row, a blackjack). The chart files spell each action as one letter; LetterOf and
// ActionOfLetter are the only places the letters and the actions meet.

#include <optional>

namespace qv {

enum class ChartAction : unsigned char {
    None,               // no action: an empty cell, a row not yet played
    Hit,                // H
    Stand,              // S
    Double,             // D: double, or hit where doubling is not allowed
    DoubleElseStand,    // d: double, or stand where doubling is not allowed
    Surrender,          // R: surrender, or hit where surrender is not allowed
    SurrenderElseStand, // Q: surrender, or stand where surrender is not allowed
    Split,              // Y
    NoSplit,            // N: the pair is played as its total
    SurrenderElseSplit, // r: surrender a first two-card pair, or split it
    Bust,               // the row is over 21 (never in a chart)
    Blackjack,          // the row is a two-card 21 (never in a chart)
};

// The chart file's letter of an action ('\0' for None, 'X' for Bust, 'B' for Blackjack).
constexpr char LetterOf(ChartAction action) {
    constexpr char kLetters[] = {'\0', 'H', 'S', 'D', 'd', 'R', 'Q', 'Y', 'N', 'r', 'X', 'B'};
    return kLetters[static_cast<unsigned char>(action)];
}

// The action a chart file's letter stands for; none for a letter no chart holds.
constexpr std::optional<ChartAction> ActionOfLetter(char letter) {
    switch (letter) {
    case 'H': return ChartAction::Hit;
    case 'S': return ChartAction::Stand;
    case 'D': return ChartAction::Double;
    case 'd': return ChartAction::DoubleElseStand;
    case 'R': return ChartAction::Surrender;
    case 'Q': return ChartAction::SurrenderElseStand;
    case 'Y': return ChartAction::Split;
    case 'N': return ChartAction::NoSplit;
    case 'r': return ChartAction::SurrenderElseSplit;
    default: return std::nullopt;
    }
}

} // namespace qv
