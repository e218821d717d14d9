// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_grid_art.h"

#include <QFontMetrics>
#include <QPainter>

namespace artgen {
namespace {

// Picture size in pixels; the viewer's label coordinates in chartTables are given in this frame.
constexpr QSize gridSize(550, 590);
constexpr int columnCount = 10;
// Column headings in order. Column c holds characters 2c and 2c + 1 of each row's label.
constexpr std::string_view upCards[columnCount] = {"2", "3", "4", "5", "6",
                                                   "7", "8", "9", "T", "A"};
// The heading row sits above a table's first line; the heading column sits left of its first cell
// line.
constexpr int headingRowHeight = 19;
constexpr int headingColumnWidth = 40;
// The middle of a label's capitals lies this far below its top.
constexpr double labelMiddle = 8.5;

const QColor lineColour(0, 0, 0);
const QColor headingFill(228, 228, 228);

QString text(std::string_view view) {
    // The size is passed explicitly because a string_view need not end in a null.
    return QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size()));
}

// Cell columns start one pixel left of the label so that the first letter's ink
// never touches the line.
int firstColumnLine(const ChartTableLayout& table) {
    return table.labelX - 1;
}

void paintHeadings(QPainter& painter, const ChartTableLayout& table, const std::vector<int>& rows,
                   int cellWidth, const FontSet& fonts) {
    const int left = firstColumnLine(table);
    const int top = rows.front();
    const int right = left + columnCount * cellWidth;
    // Grey under the heading row across all ten columns, and under the heading column from the top
    // line to the bottom line.
    painter.fillRect(QRect(left, top - headingRowHeight, right - left, headingRowHeight),
                     headingFill);
    painter.fillRect(QRect(left - headingColumnWidth, top, headingColumnWidth, rows.back() - top),
                     headingFill);
    painter.setPen(lineColour);
    painter.setFont(fonts.font(Face::SansBold, 13));
    for (int c = 0; c < columnCount; ++c) {
        painter.drawText(
            QRect(left + c * cellWidth, top - headingRowHeight, cellWidth, headingRowHeight),
            Qt::AlignCenter, text(upCards[c]));
    }
    // n labels give n + 1 lines, so r + 1 < rows.size() walks each band between consecutive lines.
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        painter.drawText(
            QRect(left - headingColumnWidth, rows[r], headingColumnWidth, rows[r + 1] - rows[r]),
            Qt::AlignCenter, text(table.rowHeadings[r]));
    }
}

void paintLines(QPainter& painter, const ChartTableLayout& table, const std::vector<int>& rows,
                int cellWidth) {
    const int left = firstColumnLine(table);
    const int right = left + columnCount * cellWidth;
    const int top = rows.front();
    const int bottom = rows.back();
    painter.setPen(QPen(lineColour, 1.0));
    for (const int y : rows) {
        // Row lines run through the heading column as well as the cells.
        painter.drawLine(left - headingColumnWidth, y, right, y);
    }
    // The top edge of the heading row, which has no entry in rows.
    painter.drawLine(left, top - headingRowHeight, right, top - headingRowHeight);
    for (int c = 0; c <= columnCount; ++c) {
        const int x = left + c * cellWidth;
        painter.drawLine(x, top - headingRowHeight, x, bottom);
    }
    // The left edge of the heading column.
    painter.drawLine(left - headingColumnWidth, top, left - headingColumnWidth, bottom);
    // heavier lines part the headings from the letters
    painter.drawLine(left - headingColumnWidth, top - 1, right, top - 1);
    // The same doubling for the first cell line, one pixel to its left.
    painter.drawLine(left - 1, top - headingRowHeight, left - 1, bottom);
}

void paintTitle(QPainter& painter, const ChartTableLayout& table, int top, int cellWidth,
                const FontSet& fonts) {
    // The title spans the heading column plus all the cells.
    const int left = firstColumnLine(table) - headingColumnWidth;
    const int width = headingColumnWidth + columnCount * cellWidth;
    const int headingTop = top - headingRowHeight;
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(fonts.font(Face::Sans, 10));
    // The caption is 12 px tall and ends one pixel above the heading row. It is centred over the
    // cell columns only.
    painter.drawText(QRect(firstColumnLine(table), headingTop - 13, columnCount * cellWidth, 12),
                     Qt::AlignCenter, QStringLiteral("dealer's up card"));
    painter.setPen(lineColour);
    painter.setFont(fonts.font(Face::SerifBold, 16));
    // The title is 22 px tall, starting 36 above the heading row, and is left-aligned with the
    // heading column's outer edge.
    painter.drawText(QRect(left, headingTop - 36, width, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     text(table.title));
}

} // namespace

std::vector<ChartTableLayout> chartTables() {
    // bottomLimit: Splitting Pairs stops above the top of chartLegendArea, and Hard Totals stops 2
    // px above the picture's bottom.
    return {
        {"Splitting Pairs",
         69,
         {82, 106, 134, 158, 182, 208, 234, 258, 282, 308},
         {"A,A", "T,T", "9,9", "8,8", "7,7", "6,6", "5,5", "4,4", "3,3", "2,2"},
         chartLegendArea.top()},
        {"Soft Totals",
         362,
         {82, 106, 130, 154, 181, 207, 232, 255},
         {"A,9", "A,8", "A,7", "A,6", "A,5", "A,4", "A,3", "A,2"},
         gridSize.height()},
        {"Hard Totals",
         360,
         {357, 382, 405, 426, 450, 474, 498, 522, 547, 567},
         {"17", "16", "15", "14", "13", "12", "11", "10", "9", "8"},
         gridSize.height() - 2},
    };
}

int chartCellWidth(const FontSet& fonts) {
    // In a fixed-pitch face "00" has the same advance as any two characters, so one cell holds
    // exactly two letters of a label.
    return QFontMetrics(fonts.font(Face::Mono, 15)).horizontalAdvance(QStringLiteral("00"));
}

std::vector<int> chartRowLines(const ChartTableLayout& table) {
    const std::vector<int>& y = table.labelY;
    std::vector<int> lines;
    const double firstGap = y[1] - y[0];
    // labelY needs at least two entries. The first line lies half the first gap above the first
    // label's middle. Splitting Pairs: 82 + 8.5 - 24 / 2 = 78.5, truncated to 78.
    lines.push_back(static_cast<int>(y[0] + labelMiddle - firstGap / 2.0));
    for (std::size_t i = 0; i + 1 < y.size(); ++i) {
        // Each inner line lies half-way between two labels, shifted to their middles: (82 + 106) /
        // 2 + 8.5 = 102.5, giving 102.
        lines.push_back(static_cast<int>((y[i] + y[i + 1]) / 2.0 + labelMiddle));
    }
    const double lastGap = y[y.size() - 1] - y[y.size() - 2];
    const int bottom = static_cast<int>(y.back() + labelMiddle + lastGap / 2.0);
    // For Splitting Pairs the bottom would be 308 + 8.5 + 13 = 329. The legend top of 326 clamps
    // it to 325.
    lines.push_back(std::min(bottom, table.bottomLimit - 1));
    return lines;
}

QImage renderChartGrid(const FontSet& fonts) {
    QImage image(gridSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int cellWidth = chartCellWidth(fonts);
    // In each table the grey fills go down before the lines, so no fill covers a line.
    for (const ChartTableLayout& table : chartTables()) {
        const std::vector<int> rows = chartRowLines(table);
        paintHeadings(painter, table, rows, cellWidth, fonts);
        paintLines(painter, table, rows, cellWidth);
        paintTitle(painter, table, rows.front(), cellWidth, fonts);
    }
    return image;
}

} // namespace artgen
