// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChartsWindow: the basic-strategy chart for a set of rules, written letter by letter over a
// picture of an empty chart grid, with its legend. The window is filled anew every time it
// is opened.

#include <array>
#include <string>
#include <string_view>

#include "engine/StrategyChart.h"
#include "ui/Window.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace qv::ui {

class ChartsWindow : public Window {
    Q_OBJECT
public:
    explicit ChartsWindow(QWidget* parent = nullptr);

    // Shows the chart of these rules modally: the deck count, whether the dealer hits soft 17,
    // whether late surrender is on and whether doubling after a split is not allowed (flags
    // are set when not 0). Returns when the window is closed.
    void ChartData(int decks, char dealerHits, char surrender, char noDas);
    // Fills the window for these rules without showing it: the caption, and the cells from
    // the chart file, or a message when the file cannot be read. Returns whether it was read.
    bool FillChart(int decks, char dealerHits, char surrender, char noDas);

    // "Basic Strategy Chart, 6 decks, H17,NDAS, late surrender" and the like.
    static std::string ChartTitle(int decks, char dealerHits, char surrender, char noDas);
    // "chartdata/6hnl.dat" and the like, relative to the working folder.
    static std::string ChartFile(int decks, char dealerHits, char surrender, char noDas);
    // The 20 characters of one chart row: each letter and a space, but "Ry" for "r", "Rs" for
    // "Q" and "Ds" for "d".
    static std::string CellText(std::string_view row);

    void Button1Click();

    // The label of chart row 0..27.
    QLabel* Cell(int row) const { return cells_.at(static_cast<std::size_t>(row)); }
    QLabel* Message() const { return message_; }
    QPushButton* Button1() const { return button1_; }
    QScrollArea* ScrollArea() const { return scroll_; }

protected:
    void FormShow() override;

private:
    QWidget* BuildContent();
    void BuildCells(QWidget* content);
    void BuildLegend(QWidget* content);

    QScrollArea* scroll_ = nullptr;
    std::array<QLabel*, kChartRows> cells_{};
    QLabel* message_ = nullptr;
    QPushButton* button1_ = nullptr;
};

} // namespace qv::ui
