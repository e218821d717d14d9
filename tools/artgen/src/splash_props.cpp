// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash_props.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

void paintCardShadow(QPainter& painter, const QRectF& rect, double radius) {
    painter.setPen(Qt::NoPen);
    // Six rounded rects, each grown by i pixels with alpha 14, overlap so the area under the card
    // gets six layers and the outer fringe gets one, giving a shadow that fades outward.
    for (int i = 6; i >= 1; --i) {
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawRoundedRect(rect.translated(3.0, 4.0).adjusted(-i, -i, i, i), radius + i,
                                radius + i);
    }
}

void paintIndex(QPainter& painter, const QRectF& rect, char rank, Suit suit, const FontSet& fonts) {
    // All sizes scale with the card: for a 104-px-wide card, unit is 10.4, the font size is
    // lround(19.76) = 20, and the index is centred 13 px from the left edge. Rank 'T' is printed
    // as "10".
    const double unit = rect.width() / 10.0;
    const QString label = rank == 'T' ? QStringLiteral("10") : QString(QChar(rank));
    const QFont font = fonts.font(Face::SerifBold, static_cast<int>(std::lround(unit * 1.9)));
    const QFontMetrics metrics(font);
    const double centreX = rect.left() + unit * 1.25;
    painter.setFont(font);
    painter.setPen(suitInk(suit));
    const double textWidth = metrics.horizontalAdvance(label);
    // Adding the cap height puts the top of capital letters 0.6 units below the card's top edge.
    const double baseline = rect.top() + unit * 0.6 + metrics.capHeight();
    painter.drawText(QPointF(centreX - textWidth / 2.0, baseline), label);
    const double pip = unit * 1.3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    // The pip is 1.3 units tall, its width set by the suit's aspect, and it sits 0.35 units below
    // the baseline.
    painter.drawPath(suitPath(suit, QRectF(centreX - pip * suitAspect(suit) / 2.0,
                                           baseline + unit * 0.35, pip * suitAspect(suit), pip)));
}

QPainterPath crown(const QRectF& box) {
    QPainterPath path;
    const double l = box.left();
    const double t = box.top();
    const double w = box.width();
    const double h = box.height();
    // Outline from the bottom-left up to a point at 15% of the height, down to a dip, up to the
    // centre peak, down to a second dip, up to the right point and back down, giving three points.
    path.moveTo(l, t + h);
    path.lineTo(l, t + h * 0.15);
    path.lineTo(l + w * 0.25, t + h * 0.55);
    path.lineTo(l + w * 0.5, t);
    path.lineTo(l + w * 0.75, t + h * 0.55);
    path.lineTo(l + w, t + h * 0.15);
    path.lineTo(l + w, t + h);
    path.closeSubpath();
    return path;
}

void paintCourtCentre(QPainter& painter, const QRectF& rect, char rank, Suit suit,
                      const FontSet& fonts) {
    const double unit = rect.width() / 10.0;
    // For a 104 x 146 card (unit 10.4), the frame is inset 26 px on each side and 22.88 px top and
    // bottom, leaving about 52 x 100 px.
    const QRectF frame = rect.adjusted(unit * 2.5, unit * 2.2, -unit * 2.5, -unit * 2.2);
    painter.setPen(QPen(QColor(36, 58, 132), unit * 0.25));
    painter.setBrush(QColor(222, 232, 250));
    painter.drawRect(frame);
    // crown, letter and pip stacked in the frame, top to bottom
    const QRectF crownBox(frame.center().x() - unit * 2.0, frame.top() + unit * 0.8, unit * 4.0,
                          unit * 2.2);
    painter.setPen(QPen(QColor(120, 70, 10), unit * 0.15));
    painter.setBrush(QColor(244, 190, 40));
    painter.drawPath(crown(crownBox));
    const QFont font = fonts.font(Face::SerifBold, static_cast<int>(std::lround(unit * 3.4)));
    painter.setFont(font);
    painter.setPen(suitInk(suit));
    painter.drawText(
        QRectF(frame.left(), crownBox.bottom() + unit * 0.1, frame.width(), unit * 3.4),
        Qt::AlignCenter, QString(QChar(rank)));
    // The pip is 2 units tall and its top sits 2.6 units above the frame bottom, leaving 0.6 units
    // below it.
    const double pip = unit * 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    painter.drawPath(
        suitPath(suit, QRectF(frame.center().x() - pip * suitAspect(suit) / 2.0,
                              frame.bottom() - unit * 2.6, pip * suitAspect(suit), pip)));
}

void paintPipCentre(QPainter& painter, const QRectF& rect, Suit suit) {
    // The pip's height is half the card's width, 52 px on a 104-px card; its width follows the
    // suit's aspect, and it is centred on the card.
    const double height = rect.width() * 0.5;
    const double width = height * suitAspect(suit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    painter.drawPath(suitPath(suit, QRectF(rect.center().x() - width / 2.0,
                                           rect.center().y() - height / 2.0, width, height)));
}

// A chip of a stack: its radius, how flat its oval looks from the viewpoint
// (height over width) and its thickness.
struct ChipShape {
    // Its radius, squash (oval height over width) and thickness in pixels.
    double radius;
    double squash;
    double thickness;
};

QRectF chipOval(QPointF centre, const ChipShape& shape) {
    // The oval is 2·radius wide and 2·radius·squash tall, centred on the given point.
    return {centre.x() - shape.radius, centre.y() - shape.radius * shape.squash, shape.radius * 2.0,
            shape.radius * shape.squash * 2.0};
}

// The visible front of one chip's edge, whose bottom oval is centred on `centre`,
// with white inserts; `turn` staggers the inserts from chip to chip.
void paintChipRim(QPainter& painter, QPointF centre, const ChipShape& shape, const QColor& colour,
                  int turn) {
    const QRectF oval = chipOval(centre, shape);
    const double bottom = centre.y();
    QPainterPath side;
    side.moveTo(oval.left(), bottom - shape.thickness);
    side.lineTo(oval.left(), bottom);
    // In Qt's angle convention, the arc from 180° sweeping 180° passes 270°, the bottom of the
    // oval, so only the near half of the rim is filled; the straight top edge is hidden by the
    // chip or top face painted above it.
    side.arcTo(oval, 180.0, 180.0);
    side.lineTo(oval.right(), bottom - shape.thickness);
    side.closeSubpath();
    painter.setPen(QPen(colour.darker(180), 0.8));
    painter.setBrush(colour.darker(125));
    painter.drawPath(side);
    painter.setPen(QPen(QColor(245, 245, 240), shape.radius * 0.13, Qt::SolidLine, Qt::FlatCap));
    // With turn 0 the inserts sit at 215°, 270° and 325°, and with turn 1 at 242°, 297° and 352°.
    // All lie on the near half of the oval, and drop moves each stripe down to follow the curve;
    // the 0.6 px trim keeps the stripes off the rim's top and bottom edges.
    for (int k = 0; k < 3; ++k) {
        const double angle = (215.0 + k * 55.0 + turn * 27.0) * std::numbers::pi / 180.0;
        const double x = centre.x() + std::cos(angle) * shape.radius;
        const double drop = std::abs(std::sin(angle)) * shape.radius * shape.squash;
        painter.drawLine(QPointF(x, bottom - shape.thickness + drop + 0.6),
                         QPointF(x, bottom + drop - 0.6));
    }
}

void paintChipTop(QPainter& painter, QPointF centre, const ChipShape& shape, const QColor& colour) {
    const QRectF oval = chipOval(centre, shape);
    painter.setPen(QPen(colour.darker(180), 0.8));
    painter.setBrush(colour);
    painter.drawEllipse(oval);
    // The dashed ring is inset by a quarter of the radius across and by that amount times squash
    // vertically, so it keeps the oval's proportions.
    const double inset = shape.radius * 0.25;
    painter.setPen(QPen(QColor(245, 245, 240, 200), 1.2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(oval.adjusted(inset, inset * shape.squash, -inset, -inset * shape.squash));
}

} // namespace

void paintBigCard(QPainter& painter, const QRectF& rect, char rank, Suit suit,
                  const FontSet& fonts) {
    // The corner radius is 7% of the width; the shadow is painted first so the card face covers
    // it.
    const double radius = rect.width() * 0.07;
    paintCardShadow(painter, rect, radius);
    painter.setPen(QPen(QColor(70, 70, 76), 1.0));
    painter.setBrush(QColor(253, 253, 250));
    painter.drawRoundedRect(rect, radius, radius);
    paintIndex(painter, rect, rank, suit, fonts);
    // Turning 180° about the card centre lets the same paintIndex call draw the upside-down index
    // in the opposite corner; save and restore undo the turn.
    painter.save();
    painter.translate(rect.center());
    painter.rotate(180.0);
    painter.translate(-rect.center());
    paintIndex(painter, rect, rank, suit, fonts);
    painter.restore();
    // Only J, Q and K get the framed crown; every other rank, 'A' included, gets one large pip.
    if (rank == 'J' || rank == 'Q' || rank == 'K') {
        paintCourtCentre(painter, rect, rank, suit, fonts);
    } else {
        paintPipCentre(painter, rect, suit);
    }
}

void paintChipStack(QPainter& painter, QPointF base, double radius, int count,
                    const QColor& colour) {
    // With radius 34 each chip is 7.48 px thick. Rims are painted from the bottom up so each one
    // overlaps the one below, and the top of a 7-chip stack sits about 52.4 px above base. i % 2
    // alternates the insert positions.
    const ChipShape shape{radius, 0.42, radius * 0.22};
    for (int i = 0; i < count; ++i) {
        paintChipRim(painter, {base.x(), base.y() - i * shape.thickness}, shape, colour, i % 2);
    }
    paintChipTop(painter, {base.x(), base.y() - count * shape.thickness}, shape, colour);
}

void paintFlatChip(QPainter& painter, QPointF centre, double radius, const QColor& colour,
                   const QString& value, const FontSet& fonts) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    // The shadow is offset 2 px right and 3 px down and is 1 px larger than the chip.
    painter.drawEllipse(centre + QPointF(2.0, 3.0), radius + 1.0, radius + 1.0);
    painter.setPen(QPen(colour.darker(170), 1.0));
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 245, 240));
    const QRectF rim(centre.x() - radius, centre.y() - radius, radius * 2.0, radius * 2.0);
    // Six wedges of 16°, spaced 60° apart and starting at 10°, each lose the inner circle of 78%
    // radius, which leaves white inserts along the rim only.
    for (int k = 0; k < 6; ++k) {
        QPainterPath insert;
        insert.moveTo(centre);
        insert.arcTo(rim, k * 60.0 + 10.0, 16.0);
        insert.closeSubpath();
        painter.drawPath(insert.subtracted([&] {
            QPainterPath inner;
            inner.addEllipse(centre, radius * 0.78, radius * 0.78);
            return inner;
        }()));
    }
    painter.setPen(QPen(QColor(245, 245, 240, 220), 1.0, Qt::DashLine));
    painter.setBrush(colour.lighter(108));
    // The inner disc is 62% of the radius and slightly lighter; the value's font size is half the
    // radius, 15 for a radius of 30, and the text is centred in the chip's bounding square.
    painter.drawEllipse(centre, radius * 0.62, radius * 0.62);
    const QFont font = fonts.font(Face::SansBold, static_cast<int>(std::lround(radius * 0.5)));
    painter.setFont(font);
    painter.setPen(QColor(250, 250, 245));
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, radius * 2.0, radius * 2.0),
                     Qt::AlignCenter, value);
}

} // namespace artgen
