// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_grid_art.h"
#include "test_fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace artgen {
namespace {

// The ink of a text drawn the way the viewer draws a label: top-left corner at
// `corner`, 15-px fixed-pitch font, black on a transparent background. Drawn on
// a small canvas and moved into place; whole-pixel moves do not change the ink.
QRect inkOf(const QString& text, QPoint corner) {
    // The margin keeps the ink inside the 48 x 40 canvas, which a two-letter code at 15 px fits.
    const QPoint margin(8, 8);
    QImage canvas(48, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    const QFont font = testFonts().font(Face::Mono, 15);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes a baseline, so adding the ascent puts the top of the text box at the margin,
    // matching the viewer's top-left placement.
    painter.drawText(margin.x(), margin.y() + QFontMetrics(font).ascent(), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Alpha above 64 ignores the faintest antialiased edge pixels.
            if (qAlpha(canvas.pixel(x, y)) > 64) {
                // Uniting 1 x 1 rectangles grows a bounding box; if nothing is inked, the result
                // stays an empty rectangle.
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // Moves the box from canvas coordinates to the label's corner on the grid.
    return ink.translated(corner - margin);
}

// Every letter code the viewer writes ("Ry" reaches lowest and widest).
const QString codes[] = {QStringLiteral("Ry"), QStringLiteral("Ds"), QStringLiteral("Rs"),
                         QStringLiteral("Y "), QStringLiteral("W ")};

TEST(ChartGrid, EveryLetterFallsInsideItsCell) {
    const int cell = chartCellWidth(testFonts());
    for (const ChartTableLayout& table : chartTables()) {
        const std::vector<int> rows = chartRowLines(table);
        // One line above each label row plus one below the last.
        ASSERT_EQ(rows.size(), table.labelY.size() + 1);
        // The first vertical line stands one pixel left of where labels begin.
        const int firstLine = table.labelX - 1;
        // Ten columns must end by x 549, the last column of the 550-pixel-wide grid.
        EXPECT_LE(firstLine + 10 * cell, 549) << table.title;
        for (std::size_t r = 0; r < table.labelY.size(); ++r) {
            for (int c = 0; c < 10; ++c) {
                for (const QString& code : codes) {
                    const QRect ink = inkOf(code, {table.labelX + c * cell, table.labelY[r]});
                    // Rows are checked strictly, so ink may not touch a row line, while columns
                    // allow the ink to reach the line.
                    EXPECT_GT(ink.top(), rows[r]) << table.title << " row " << r;
                    EXPECT_LT(ink.bottom(), rows[r + 1]) << table.title << " row " << r;
                    EXPECT_GE(ink.left(), firstLine + c * cell) << table.title << " col " << c;
                    EXPECT_LE(ink.right(), firstLine + (c + 1) * cell) << table.title;
                }
            }
        }
    }
}

bool isDark(QRgb pixel) {
    return qGray(pixel) < 96;
}

TEST(ChartGrid, LinesAreDrawnWhereTheCellsEnd) {
    const QImage grid = renderChartGrid(testFonts());
    const int cell = chartCellWidth(testFonts());
    for (const ChartTableLayout& table : chartTables()) {
        const std::vector<int> rows = chartRowLines(table);
        const int firstLine = table.labelX - 1;
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            const int middleY = (rows[r] + rows[r + 1]) / 2;
            for (int c = 0; c <= 10; ++c) {
                // Eleven vertical lines bound the ten columns, so c runs to 10 inclusive.
                EXPECT_TRUE(isDark(grid.pixel(firstLine + c * cell, middleY)))
                    << table.title << " row " << r << " line " << c;
            }
            for (int c = 0; c < 10; ++c) {
                const int middleX = firstLine + c * cell + cell / 2;
                // A cell's top edge must be dark under the column middle, and its centre must not
                // be.
                EXPECT_TRUE(isDark(grid.pixel(middleX, rows[r]))) << table.title << " row " << r;
                EXPECT_FALSE(isDark(grid.pixel(middleX, middleY))) << table.title << " row " << r;
            }
        }
    }
}

TEST(ChartGrid, LeavesTheLegendAreaWhite) {
    const QImage grid = renderChartGrid(testFonts());
    ASSERT_EQ(grid.size(), QSize(550, 590));
    int marked = 0;
    for (int y = chartLegendArea.top(); y <= chartLegendArea.bottom(); ++y) {
        for (int x = chartLegendArea.left(); x <= chartLegendArea.right(); ++x) {
            // Compares against pure white, so even faint antialiasing in the legend area counts as
            // marked.
            marked += grid.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_EQ(marked, 0);
}

} // namespace
} // namespace artgen
