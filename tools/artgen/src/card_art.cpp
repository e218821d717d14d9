// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_art.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// Painted outside the rounded corners; dark enough to read as table shadow on
// the felt and as the border when a card lies over a neighbour.
const QColor cornerColour(46, 62, 52);
const QColor borderColour(58, 58, 62);
const QColor faceColour(253, 253, 250);

// Only large faces have room for the two digits of "10"; small faces show the ten as "T".
QString rankLabel(char rank, CardSize size) {
    if (rank == 'T') {
        return size == CardSize::Large ? QStringLiteral("10") : QStringLiteral("T");
    }
    // Every other rank prints as its own character.
    return QString(QChar(rank));
}

bool isCourt(char rank) {
    return rank == 'J' || rank == 'Q' || rank == 'K';
}

void paintBlank(QPainter& painter, QSize size, double radius) {
    // The whole image takes the corner colour first. The pixels left outside the rounded rectangle
    // keep it.
    painter.fillRect(QRect(QPoint(0, 0), size), cornerColour);
    painter.setPen(QPen(borderColour, 1.0));
    painter.setBrush(faceColour);
    // Inset by half a pixel so the 1-px pen runs along pixel centres and gives a sharp one-pixel
    // border.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), radius,
                            radius);
}

void paintSuit(QPainter& painter, Suit suit, const QRectF& box) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    painter.drawPath(suitPath(suit, box));
}

// A box of the given height centred on (cx, cy) with the suit's proportions.
QRectF suitBox(Suit suit, double cx, double cy, double height) {
    const double width = height * suitAspect(suit);
    return {cx - width / 2.0, cy - height / 2.0, width, height};
}

// Draws the rank with the top of its capitals at `top`, starting at `left`, and
// returns the y just below its ink (a J or Q reaches below the baseline).
double paintRank(QPainter& painter, const QFont& font, const QString& text, const QColor& ink,
                 double left, int top) {
    const QFontMetrics metrics(font);
    // The capitals rise capHeight above the baseline. With a top of 3 and a cap height of 9, the
    // baseline is 12.
    const int baseline = top + metrics.capHeight();
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(left, baseline), text);
    // tightBoundingRect's bottom is measured from the baseline and is inclusive, hence the + 1.
    // Ink that ends on the baseline returns the baseline itself, through the max with 0.
    return baseline + std::max(0, metrics.tightBoundingRect(text).bottom() + 1);
}

int rankWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).tightBoundingRect(text).width();
}

// A crown (king and queen) or a cap (jack) over the suit tells the court cards
// from the pips at a glance.
QPainterPath headwearPath(char rank, const QRectF& box) {
    QPainterPath path;
    const double l = box.left();
    const double t = box.top();
    const double w = box.width();
    const double h = box.height();
    if (rank == 'J') {
        path.moveTo(l, t + h);
        path.cubicTo(l, t - h * 0.2, l + w, t - h * 0.2, l + w, t + h);
        path.closeSubpath();
        return path;
    }
    const double dip = rank == 'K' ? 0.55 : 0.4;
    path.moveTo(l, t + h);
    path.lineTo(l, t);
    path.lineTo(l + w * 0.25, t + h * dip);
    path.lineTo(l + w * 0.5, rank == 'K' ? t : t + h * 0.15);
    path.lineTo(l + w * 0.75, t + h * dip);
    path.lineTo(l + w, t);
    path.lineTo(l + w, t + h);
    path.closeSubpath();
    return path;
}

void paintCourtPanel(QPainter& painter, const CardFace& card) {
    // Half-pixel edges keep the 1-px frame sharp. The panel covers x 11.5 to 27.5 of the 30-px
    // face, right of the index column.
    const QRectF panel(11.5, 19.5, 16.0, 25.0);
    painter.setPen(QPen(QColor(36, 58, 132), 1.0));
    painter.setBrush(QColor(222, 232, 250));
    painter.drawRect(panel);
    painter.setPen(QPen(QColor(120, 70, 10), 0.8));
    painter.setBrush(card.rank == 'J' ? QColor(60, 110, 200) : QColor(244, 190, 40));
    painter.drawPath(headwearPath(card.rank, QRectF(14.5, 22.5, 10.0, 6.0)));
    paintSuit(painter, card.suit, suitBox(card.suit, 19.5, 36.0, 10.0));
}

void paintLarge(QPainter& painter, const CardFace& card, const FontSet& fonts) {
    paintBlank(painter, cardPixelSize(card), 3.0);
    const QColor ink = suitInk(card.suit);
    const QString label = rankLabel(card.rank, card.size);
    // Condensed bold lets the two digits of "10" fit the narrow index column.
    const QFont font = fonts.font(label.size() > 1 ? Face::SansCondensedBold : Face::SansBold, 13);
    const double left = 2.0;
    const double inkBottom = paintRank(painter, font, label, ink, left, 3);
    // The index suit is centred under the first character only, so under the "1" of "10". Its
    // width is at least 7: a 5-px glyph gives 2 + 3.5 + 0.5 = 6.
    const double indexCentre = left + std::max(rankWidth(font, label.left(1)), 7) / 2.0 + 0.5;
    // The index suit starts at y 14 or one pixel below the rank's ink, whichever is lower, so a J
    // or Q descender never runs into it.
    const double indexTop = std::max(14.0, inkBottom + 1.0);
    // A box 8 high centred 4 below indexTop, so its top is exactly indexTop.
    paintSuit(painter, card.suit, suitBox(card.suit, indexCentre, indexTop + 4.0, 8.0));
    if (isCourt(card.rank)) {
        paintCourtPanel(painter, card);
    } else if (card.rank == 'A') {
        // The ace's single middle suit is drawn larger (19 against 15) than the one middle suit of
        // the number cards.
        paintSuit(painter, card.suit, suitBox(card.suit, 16.0, 31.0, 19.0));
    } else {
        paintSuit(painter, card.suit, suitBox(card.suit, 16.5, 32.0, 15.0));
    }
}

void paintSmall(QPainter& painter, const CardFace& card, const FontSet& fonts) {
    const QSize size = cardPixelSize(card);
    paintBlank(painter, size, 2.0);
    const QColor ink = suitInk(card.suit);
    const QString label = rankLabel(card.rank, card.size);
    const QFont font = fonts.font(Face::SansBold, 12);
    const int width = rankWidth(font, label);
    const double centre = size.width() / 2.0;
    // Centred on the face, rounded to whole pixels, then moved one pixel left.
    const double inkBottom =
        paintRank(painter, font, label, ink, std::round(centre - width / 2.0) - 1.0, 3);
    // Same rule as the large index: at least 14.5, or one pixel below the rank's ink.
    const double suitTop = std::max(14.5, inkBottom + 1.0);
    paintSuit(painter, card.suit, suitBox(card.suit, centre, suitTop + 4.0, 8.0));
}

} // namespace

QSize cardPixelSize(const CardFace& card) {
    if (card.size == CardSize::Large) {
        return {30, 48};
    }
    // Only the small two of clubs is one pixel wider.
    const bool twoOfClubs = card.rank == '2' && card.suit == Suit::Clubs;
    return {twoOfClubs ? 16 : 15, 26};
}

std::string cardFileName(const CardFace& card) {
    // The rank character is followed by the suit's letter; small faces add 'X' before the
    // extension.
    std::string name{card.rank, suitLetter(card.suit)};
    if (card.size == CardSize::Small) {
        name += 'X';
    }
    return name + ".jpg";
}

std::vector<CardFace> allCards() {
    std::vector<CardFace> cards;
    // All 52 large faces come first, then all 52 small ones. Within each size the suits run
    // hearts, diamonds, spades, clubs, and the ranks run in cardRanks order.
    for (const CardSize size : {CardSize::Large, CardSize::Small}) {
        for (const Suit suit : {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs}) {
            for (const char rank : cardRanks) {
                cards.push_back({rank, suit, size});
            }
        }
    }
    return cards;
}

QImage renderCard(const CardFace& card, const FontSet& fonts) {
    // The image is not filled here because paintBlank paints every pixel first. RGB32 has no
    // alpha, matching the JPEG names.
    QImage image(cardPixelSize(card), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (card.size == CardSize::Large) {
        paintLarge(painter, card, fonts);
    } else {
        paintSmall(painter, card, fonts);
    }
    return image;
}

} // namespace artgen
