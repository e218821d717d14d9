// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart.h"

namespace chartgen {

// Every cell starts as 'S' and keeps that letter until setColumn replaces its whole column.
Chart::Chart() {
    for (auto& column : columns_) {
        column.fill('S');
    }
}

int pairRow(int rank) {
    // The ace pair is row 0. Other pairs use 10 - value + 1, so the ten pair (value 10) lands on
    // row 1 and the two pair (value 2) on row 9.
    return rank == kAce ? 0 : 10 - cardValue(rank) + 1;
}

int softRow(int x) {
    // For example, A-9 gives x = 9 and row 10, and A-2 gives x = 2 and row 17.
    return 19 - x;
}

int hardRow(int total) {
    // Hard 17 maps to row 18 and hard 8 to row 27.
    return 35 - total;
}

int columnOfUpCard(int upRank) {
    // An up-card two (value 2) maps to column 0, a ten to column 8 and an ace to column 9.
    return upRank == kAce ? 9 : cardValue(upRank) - 2;
}

bool isPairRow(int row) {
    return row < kFirstSoftRow;
}

std::string_view allowedLetters(int row) {
    return isPairRow(row) ? "YNr" : "HSDdRQ";
}

bool isSurrenderLetter(char letter) {
    return letter == 'R' || letter == 'Q' || letter == 'r';
}

std::optional<int> totalRow(const Composition& hand) {
    const int total = hand.total();
    if (hand.isSoft()) {
        if (total == 21) {
            return std::nullopt;
        }
        return softRow(total - 11);
    }
    // Hard totals outside 8..17 have no row, and totalAction decides them without the chart.
    if (total > 17 || total < 8) {
        return std::nullopt;
    }
    return hardRow(total);
}

Action letterAction(char letter, HandOptions options) {
    switch (letter) {
    case 'H': return Action::Hit;
    // When the option is missing, each letter falls back differently: 'D' and 'R' fall back to
    // hit, while 'd' and 'Q' fall back to stand.
    case 'D': return options.canDouble ? Action::Double : Action::Hit;
    case 'd': return options.canDouble ? Action::Double : Action::Stand;
    case 'R': return options.canSurrender ? Action::Surrender : Action::Hit;
    case 'Q': return options.canSurrender ? Action::Surrender : Action::Stand;
    default: return Action::Stand;
    }
}

Action totalAction(const ChartColumn& column, const Composition& hand, HandOptions options) {
    if (const auto row = totalRow(hand)) {
        return letterAction(column[*row], options);
    }
    // Only hands without a row get here: a total below 8 hits, and a hard total above 17 or a soft
    // 21 stands.
    return hand.total() < 8 ? Action::Hit : Action::Stand;
}

} // namespace chartgen
