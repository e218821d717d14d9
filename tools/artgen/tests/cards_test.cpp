// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_art.h"
#include "test_fonts.h"

#include <QImage>
#include <gtest/gtest.h>

namespace artgen {
namespace {

bool isRedInk(QRgb p) {
    return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}
bool isBlackInk(QRgb p) {
    return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
}

int countInk(const QImage& image, const QRect& area, bool (*isInk)(QRgb)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += isInk(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The corner index (rank over a small suit) is the part of a card that stays in
// sight when the next card is painted over it; it lies in the same box on both
// sizes.
const QRect indexArea(1, 2, 13, 22);

TEST(Cards, IndexIsInkedInTheSuitColourAndNothingElseIsRedOnBlackCards) {
    for (const CardFace& card : allCards()) {
        const QImage image = renderCard(card, testFonts());
        const std::string name = cardFileName(card);
        const QRect whole = image.rect().adjusted(1, 1, -1, -1);
        if (isRedSuit(card.suit)) {
            EXPECT_GT(countInk(image, indexArea, isRedInk), 20) << name;
            EXPECT_EQ(countInk(image, indexArea, isBlackInk), 0) << name;
        } else {
            EXPECT_GT(countInk(image, indexArea, isBlackInk), 20) << name;
            EXPECT_EQ(countInk(image, whole, isRedInk), 0) << name;
        }
    }
}

TEST(Cards, FaceIsWhiteWithADarkEdge) {
    for (const CardFace& card : allCards()) {
        const QImage image = renderCard(card, testFonts());
        const std::string name = cardFileName(card);
        const int w = image.width();
        const int h = image.height();
        // the middle of the left edge, just inside it, and the face below the index
        EXPECT_LT(qGray(image.pixel(0, h / 2)), 100) << name;
        EXPECT_GT(qGray(image.pixel(1, h - 4)), 230) << name;
        EXPECT_GT(qGray(image.pixel(w - 3, 3)), 230) << name;
    }
}

} // namespace
} // namespace artgen
