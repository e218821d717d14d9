// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash_art.h"

#include "felt.h"
#include "splash_props.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace artgen {
namespace {

// All the background fills and the centring of the title text use this size.
constexpr QSize splashSize(640, 480);

// A warm pool of light over the middle of the table, dark at the corners.
void paintLamplight(QPainter& painter) {
    // The centre sits just below the middle of the picture. A corner such as (0, 0) lies about 406
    // px away, nearly the full radius of 420, so the corners get close to the 170 alpha of the
    // outer stop.
    QRadialGradient light(QPointF(320.0, 250.0), 420.0);
    light.setColorAt(0.0, QColor(255, 240, 200, 30));
    light.setColorAt(0.5, QColor(0, 0, 0, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 170));
    painter.fillRect(QRect(QPoint(0, 0), splashSize), light);
}

void paintTableEdge(QPainter& painter) {
    QPainterPath rail;
    // The ellipse is centred far above the picture, so only its lower arc shows: the outer edge
    // reaches y = 80 at x = 320, the inner one y = 64, which makes a band 16 px deep in the
    // middle.
    rail.addEllipse(QPointF(320.0, -520.0), 640.0, 600.0);
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, splashSize.width(), splashSize.height()));
    // Clipping to the picture rectangle keeps the band inside the canvas before the inner ellipse
    // is cut away.
    QPainterPath band = outside.intersected(rail).subtracted([] {
        QPainterPath inner;
        inner.addEllipse(QPointF(320.0, -520.0), 628.0, 584.0);
        return inner;
    }());
    // The gradient runs from y = 40 to y = 90, which covers the band's depth near the middle.
    QLinearGradient leather(0, 40, 0, 90);
    leather.setColorAt(0.0, QColor(66, 38, 22));
    leather.setColorAt(1.0, QColor(30, 16, 10));
    painter.setPen(QPen(QColor(200, 160, 90, 160), 1.0));
    painter.setBrush(leather);
    painter.drawPath(band);
}

void paintCards(QPainter& painter, const FontSet& fonts) {
    const QSizeF cardSize(104.0, 146.0);
    painter.save();
    // Each card is drawn around the origin after the translate, so the rotation turns it about its
    // own centre; save and restore keep one card's transform off the other. The king is painted
    // second and overlaps the ace.
    painter.translate(430.0, 340.0);
    painter.rotate(-12.0);
    paintBigCard(painter,
                 QRectF(QPointF(-cardSize.width() / 2.0, -cardSize.height() / 2.0), cardSize), 'A',
                 Suit::Spades, fonts);
    painter.restore();
    painter.save();
    painter.translate(508.0, 352.0);
    painter.rotate(9.0);
    paintBigCard(painter,
                 QRectF(QPointF(-cardSize.width() / 2.0, -cardSize.height() / 2.0), cardSize), 'K',
                 Suit::Hearts, fonts);
    painter.restore();
}

void paintChips(QPainter& painter, const FontSet& fonts) {
    // Two standing stacks of 7 and 4 chips, then two flat chips with printed values, all drawn
    // before the cards so the cards cover any overlap.
    paintChipStack(painter, QPointF(118.0, 430.0), 34.0, 7, QColor(176, 28, 36));
    paintChipStack(painter, QPointF(196.0, 446.0), 34.0, 4, QColor(24, 24, 28));
    paintFlatChip(painter, QPointF(268.0, 400.0), 30.0, QColor(30, 80, 170), QStringLiteral("25"),
                  fonts);
    paintFlatChip(painter, QPointF(320.0, 438.0), 30.0, QColor(20, 130, 60), QStringLiteral("100"),
                  fonts);
}

void paintCentredText(QPainter& painter, const QFont& font, const QString& text, double baseline,
                      const QBrush& fill, const QColor& outline) {
    const QFontMetrics metrics(font);
    // The left edge comes from the text's advance at this font, so letter spacing set on the font
    // is included in the centring.
    const double left = (splashSize.width() - metrics.horizontalAdvance(text)) / 2.0;
    QPainterPath path;
    // The text becomes a path so the gradient brush and the outline can be applied; the shadow
    // copy is drawn first, 3 px right and 4 px down in translucent black, and the real text then
    // covers most of it.
    path.addText(QPointF(left, baseline), font, text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(path.translated(3.0, 4.0));
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(fill);
    painter.drawPath(path);
}

void paintTitle(QPainter& painter, const FontSet& fonts) {
    QFont title = fonts.font(Face::SerifBold, 92);
    title.setHintingPreference(QFont::PreferNoHinting);
    // The gold gradient runs from y = 80 to y = 170, across the height of the 92-point title whose
    // baseline sits at 168.
    QLinearGradient gold(0, 80, 0, 170);
    gold.setColorAt(0.0, QColor(255, 236, 160));
    gold.setColorAt(0.45, QColor(230, 184, 70));
    gold.setColorAt(1.0, QColor(160, 110, 30));
    paintCentredText(painter, title, QStringLiteral("Quorvane"), 168.0, gold, QColor(70, 40, 10));
    QFont subtitle = fonts.font(Face::SerifBold, 30);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    subtitle.setHintingPreference(QFont::PreferNoHinting);
    paintCentredText(painter, subtitle, QStringLiteral("Progression Tester"), 220.0,
                     QColor(240, 236, 220), QColor(20, 30, 20));
}

void paintHint(QPainter& painter, const FontSet& fonts) {
    const QFont font = fonts.font(Face::Sans, 12);
    painter.setFont(font);
    painter.setPen(QColor(220, 220, 200, 170));
    // The rect ends 14 px before the right edge and spans y = 452 to 472, so the hint sits
    // right-aligned in the bottom strip.
    painter.drawText(QRectF(0, 452, splashSize.width() - 14.0, 20),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("click or press a key to start"));
}

} // namespace

QImage renderSplash(const FontSet& fonts) {
    // Layers are painted from back to front: lamplight over the felt, then the rail, chips, cards,
    // title and hint, so each one covers the ones before it.
    QImage image = renderFelt(splashSize, {QColor(30, 112, 58), 3307u, 0.4});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintLamplight(painter);
    paintTableEdge(painter);
    paintChips(painter, fonts);
    paintCards(painter, fonts);
    paintTitle(painter, fonts);
    paintHint(painter, fonts);
    return image;
}

} // namespace artgen
