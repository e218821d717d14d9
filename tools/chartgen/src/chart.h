// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"

#include <array>
#include <optional>
#include <string_view>

namespace chartgen {

// The chart holds 28 rows of 10 letters. Rows 0-9 are the pairs A-A, T-T, 9-9 .. 2-2, rows 10-17
// the soft hands A-9 .. A-2, rows 18-27 the hard totals 17 .. 8. Columns 0-9 are the dealer's
// up-cards 2 .. 9, ten, ace.
inline constexpr int kChartRows = 28;
inline constexpr int kChartColumns = 10;
inline constexpr int kFirstSoftRow = 10;
inline constexpr int kFirstHardRow = 18;

using ChartColumn = std::array<char, kChartRows>;

class Chart {
public:
    Chart();

    char at(int row, int column) const { return columns_[column][row]; }
    const ChartColumn& column(int column) const { return columns_[column]; }
    void setColumn(int column, const ChartColumn& letters) { columns_[column] = letters; }

private:
    std::array<ChartColumn, kChartColumns> columns_;
};

int pairRow(int rank);
// X is the soft total less 11 (the value of the cards beside one ace counted 11).
int softRow(int x);
int hardRow(int total);
int columnOfUpCard(int upRank);

bool isPairRow(int row);
// Letters allowed in a row of the chart file.
std::string_view allowedLetters(int row);
bool isSurrenderLetter(char letter);

enum class Action { Stand, Hit, Double, Surrender, Split };

// What the player may do besides hitting and standing at this point of the hand.
struct HandOptions {
    bool canDouble = false;
    bool canSurrender = false;
};

// The chart row that decides a hand as a total (soft or hard), or none when the total decides by
// itself: soft 21 and hard totals above 17 stand, hard totals below 8 hit.
std::optional<int> totalRow(const Composition& hand);

// The action a hand takes as a total, from its column of the chart.
Action totalAction(const ChartColumn& column, const Composition& hand, HandOptions options);

// The action a letter of a soft or hard row stands for.
Action letterAction(char letter, HandOptions options);

} // namespace chartgen
