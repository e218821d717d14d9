// SPDX-License-Identifier: GPL-3.0-or-later
#include "suit_shapes.h"

#include <QTransform>

namespace artgen {
namespace {

// Heart in the unit square with y growing downwards: the notch sits at (0.5, 0.24) and the point
// at the bottom edge (0.5, 1.0).
QPainterPath unitHeart() {
    QPainterPath path;
    path.moveTo(0.5, 0.24);
    path.cubicTo(0.5, -0.02, 0.0, -0.04, 0.0, 0.3);
    path.cubicTo(0.0, 0.58, 0.32, 0.74, 0.5, 1.0);
    path.cubicTo(0.68, 0.74, 1.0, 0.58, 1.0, 0.3);
    path.cubicTo(1.0, -0.04, 0.5, -0.02, 0.5, 0.24);
    path.closeSubpath();
    return path;
}

// Each quadratic runs between two edge midpoints with its control point pulled towards the centre,
// so the four sides bow inwards.
QPainterPath unitDiamond() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.quadTo(0.72, 0.3, 1.0, 0.5);
    path.quadTo(0.72, 0.7, 0.5, 1.0);
    path.quadTo(0.28, 0.7, 0.0, 0.5);
    path.quadTo(0.28, 0.3, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

QPainterPath unitSpade() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.cubicTo(0.68, 0.24, 1.0, 0.36, 1.0, 0.6);
    path.cubicTo(1.0, 0.86, 0.66, 0.9, 0.54, 0.7);
    path.quadTo(0.56, 0.9, 0.7, 1.0);
    path.lineTo(0.3, 1.0);
    path.quadTo(0.44, 0.9, 0.46, 0.7);
    path.cubicTo(0.34, 0.9, 0.0, 0.86, 0.0, 0.6);
    path.cubicTo(0.0, 0.36, 0.32, 0.24, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

QPainterPath unitClub() {
    QPainterPath path;
    // Winding fill paints wherever the winding number is non-zero, rather than alternating inside
    // and outside as odd-even fill does where shapes overlap.
    path.setFillRule(Qt::WindingFill);
    const double r = 0.235;
    path.addEllipse(QPointF(0.5, 0.25), r, r);
    path.addEllipse(QPointF(0.265, 0.59), r, r);
    path.addEllipse(QPointF(0.735, 0.59), r, r);
    // The point (0.5, 0.5) lies 0.25 from the top lobe's centre and about 0.2516 from each side
    // lobe's centre, both more than r = 0.235, so this small disc fills the gap where the three
    // lobes meet.
    path.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
    QPainterPath stem;
    // The stem starts at y 0.55, inside the lobes, so no cloth shows between stem and leaves.
    stem.moveTo(0.46, 0.55);
    stem.quadTo(0.46, 0.9, 0.3, 1.0);
    stem.lineTo(0.7, 1.0);
    stem.quadTo(0.54, 0.9, 0.54, 0.55);
    stem.closeSubpath();
    path.addPath(stem);
    return path;
}

QPainterPath unitPath(Suit suit) {
    switch (suit) {
    case Suit::Hearts: return unitHeart();
    case Suit::Diamonds: return unitDiamond();
    case Suit::Spades: return unitSpade();
    case Suit::Clubs: return unitClub();
    }
    // Reached only for a value outside the four enumerators; the empty path then draws nothing.
    return {};
}

} // namespace

// Translating and then scaling makes each unit point scaled first and then moved, so a unit point
// (0.5, 1.0) in the box (10, 20, 40 x 60) lands at (30, 80); the box is filled without keeping
// proportions, which suitAspect exists to pick.
QPainterPath suitPath(Suit suit, const QRectF& box) {
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    QPainterPath path = toBox.map(unitPath(suit));
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Callers can size a box from this ratio: a diamond 40 px high gets 0.8 x 40 = 32 px of width.
double suitAspect(Suit suit) {
    switch (suit) {
    case Suit::Hearts: return 1.05;
    case Suit::Diamonds: return 0.8;
    case Suit::Spades:
    case Suit::Clubs: return 0.95;
    }
    return 1.0;
}

bool isRedSuit(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

// The colour follows isRedSuit, so any suit it counts as red gets the red ink.
QColor suitInk(Suit suit) {
    return isRedSuit(suit) ? QColor(204, 16, 32) : QColor(16, 16, 20);
}

char suitLetter(Suit suit) {
    switch (suit) {
    case Suit::Hearts: return 'H';
    case Suit::Diamonds: return 'D';
    case Suit::Spades: return 'S';
    case Suit::Clubs: return 'C';
    }
    return '?';
}

} // namespace artgen
