// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon_art.h"

#include "suit_shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace artgen {
namespace {

// Everything is drawn on a 256-unit square scaled to the icon's size.
constexpr double design = 256.0;
// Card size in design units; paintAceIndex uses it too, so the index lands on the ace's top-left
// corner in the card's turned frame.
constexpr QSizeF cardSize(112.0, 156.0);

// A rounded square inset 11 units from each edge of the 256-unit design square. The 6-unit outline
// straddles that edge, so its outer side stays 8 units inside the icon. The gradient centre sits
// above the middle, so the felt is lightest near the top.
void paintTile(QPainter& painter) {
    QRadialGradient felt(QPointF(128.0, 96.0), 180.0);
    felt.setColorAt(0.0, QColor(48, 156, 84));
    felt.setColorAt(1.0, QColor(14, 78, 40));
    painter.setPen(QPen(QColor(8, 46, 24), 6.0));
    painter.setBrush(felt);
    painter.drawRoundedRect(QRectF(11.0, 11.0, 234.0, 234.0), 46.0, 46.0);
}

// A card centred on `centre`, turned by `degrees`, with its suit large in the middle.
void paintCard(QPainter& painter, QPointF centre, double degrees, Suit suit, double suitHeight) {
    // The save/restore pair keeps this card's translate and rotate from reaching the next card.
    // The face is built around the origin, so the rotation turns the card about its own centre.
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    const QRectF face(-cardSize.width() / 2.0, -cardSize.height() / 2.0, cardSize.width(),
                      cardSize.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    // The shadow is the face shifted 5 right and 7 down. It is drawn first so the face covers all
    // of it but the offset strip.
    painter.drawRoundedRect(face.translated(5.0, 7.0), 12.0, 12.0);
    painter.setPen(QPen(QColor(58, 58, 62), 4.0));
    painter.setBrush(QColor(253, 253, 250));
    painter.drawRoundedRect(face, 12.0, 12.0);
    const double width = suitHeight * suitAspect(suit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    // The suit box is lowered 6 units below the card's centre.
    painter.drawPath(
        suitPath(suit, QRectF(-width / 2.0, -suitHeight / 2.0 + 6.0, width, suitHeight)));
    painter.restore();
}

// The corner index of the ace: its letter over a small spade.
void paintAceIndex(QPainter& painter, QPointF centre, double degrees, const FontSet& fonts) {
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    // The top-left corner of the face, inset 10 across and 8 down, measured in the card's turned
    // frame after translate and rotate.
    const QPointF corner(-cardSize.width() / 2.0 + 10.0, -cardSize.height() / 2.0 + 8.0);
    painter.setFont(fonts.font(Face::SansBold, 34));
    painter.setPen(suitInk(Suit::Spades));
    painter.drawText(QRectF(corner, QSizeF(26.0, 34.0)), Qt::AlignCenter, QStringLiteral("A"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(Suit::Spades));
    const double height = 18.0;
    const double width = height * suitAspect(Suit::Spades);
    // The letter box is 26 wide, so corner.x + 13 is its centre; the spade is centred on that. It
    // starts 36 below the corner, just under the 34-unit letter box.
    painter.drawPath(suitPath(
        Suit::Spades, QRectF(corner.x() + 13.0 - width / 2.0, corner.y() + 36.0, width, height)));
    painter.restore();
}

} // namespace

QImage renderAppIcon(int size, const FontSet& fonts) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here on every coordinate is in design units. At size 48 one unit is 48 / 256 = 0.1875
    // px.
    painter.scale(size / design, size / design);
    paintTile(painter);
    // Sizes 16, 22 and 24 get a single upright spade card with a 96-unit suit and no ace index.
    if (size < 32) {
        paintCard(painter, QPointF(128.0, 128.0), 0.0, Suit::Spades, 96.0);
        return image;
    }
    paintCard(painter, QPointF(98.0, 126.0), -14.0, Suit::Hearts, 58.0);
    const QPointF ace(154.0, 134.0);
    // The ace is drawn after the hearts card, so it lies on top where they overlap.
    paintCard(painter, ace, 10.0, Suit::Spades, 78.0);
    // The 34-unit letter would be about 4.25 px tall at 32 px, so the index starts only at 48.
    if (size >= 48) paintAceIndex(painter, ace, 10.0, fonts);
    return image;
}

} // namespace artgen
