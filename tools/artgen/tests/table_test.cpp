// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_art.h"
#include "test_fonts.h"

#include <QImage>
#include <gtest/gtest.h>

namespace artgen {
namespace {

// Anything printed on the cloth (lines, words) is a pale gold far brighter in
// red than either cloth.
int brightPixels(const QImage& image, const QRect& area) {
    // Counts pixels whose red exceeds 100: printed gold passes, either cloth does not.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += qRed(image.pixel(x, y)) > 100 ? 1 : 0;
        }
    }
    return count;
}

TEST(Table, ButtonBandAndLabelStripArePlainCloth) {
    // Two-point QRects are inclusive, so this band spans x 176 to 473.
    const QRect buttonBand(QPoint(176, 109), QPoint(473, 133));
    // Kept a few pixels inside the x 345..425 strip the header names.
    const QRect labelStrip(QPoint(350, 40), QPoint(420, 380));
    for (const TableMode mode : {TableMode::Tester, TableMode::NormalPlay}) {
        const QImage table = renderTable(mode, testFonts());
        ASSERT_EQ(table.size(), QSize(640, 414));
        EXPECT_EQ(brightPixels(table, buttonBand), 0);
        EXPECT_EQ(brightPixels(table, labelStrip), 0);
    }
}

TEST(Table, TheTwoModesHaveClothOfDifferentColour) {
    const QImage tester = renderTable(TableMode::Tester, testFonts());
    const QImage normal = renderTable(TableMode::NormalPlay, testFonts());
    const QPoint middle(400, 250);
    // At the middle the normal-play cloth must be bluer by more than 25; the base felt colours set
    // in table_art.cpp differ by 50 in blue.
    EXPECT_GT(qBlue(normal.pixel(middle)) - qBlue(tester.pixel(middle)), 25);
}

TEST(Table, DealerTitleSitsAboveTheDealersCards) {
    const QImage table = renderTable(TableMode::Tester, testFonts());
    // Above y 31 the dealer's title must leave gold; below it, where the dealer's row lands at y
    // 35, nothing bright may appear to x 345.
    EXPECT_GT(brightPixels(table, QRect(QPoint(200, 5), QPoint(470, 30))), 100);
    EXPECT_EQ(brightPixels(table, QRect(QPoint(200, 31), QPoint(345, 100))), 0);
}

} // namespace
} // namespace artgen
