// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_art.h"

#include "felt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {
namespace {

constexpr QSize pictureSize(640, 414);
// The window shows only the left 632 columns; the rail is drawn inside them.
constexpr int visibleWidth = 632;
constexpr int railWidth = 4;

const QColor printColour(226, 204, 138);

struct SideZone {
    int player;
    int top;   // y of the first card row
    bool left; // down the left edge (players 2-4) or the right (5-7)
};

constexpr std::array<SideZone, 6> sideZones{{
    {2, 5, true},
    {3, 145, true},
    {4, 285, true},
    {5, 5, false},
    {6, 145, false},
    {7, 285, false},
}};

// A side block holds four rows 30 px apart of 26-px cards that zig-zag by 4.
constexpr int sideBlockHeight = 3 * 30 + 4 + 26;

constexpr std::array<int, 4> playerOneRows{150, 220, 283, 350};

FeltStyle feltStyle(TableMode mode) {
    if (mode == TableMode::Tester) {
        return {QColor(36, 118, 62), 1201u, 0.55};
    }
    return {QColor(22, 104, 112), 2203u, 0.55};
}

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Darkens the cloth towards the rail, as a padded edge shades the felt.
void paintRailShadow(QPainter& painter) {
    const QRect inner(railWidth, railWidth, visibleWidth - 2 * railWidth,
                      pictureSize.height() - 2 * railWidth);
    constexpr int depth = 14;
    for (int i = 0; i < depth; ++i) {
        const int alpha = (depth - i) * (depth - i) / 3;
        painter.setPen(QPen(QColor(0, 0, 0, alpha), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(inner).adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5), 10.0,
                                10.0);
    }
}

void paintRail(QPainter& painter) {
    QPainterPath rail;
    rail.addRect(QRectF(QPointF(0, 0), QSizeF(pictureSize)));
    QPainterPath opening;
    opening.addRoundedRect(QRectF(railWidth, railWidth, visibleWidth - 2 * railWidth,
                                  pictureSize.height() - 2 * railWidth),
                           10.0, 10.0);
    rail = rail.subtracted(opening);
    QLinearGradient leather(0, 0, 0, pictureSize.height());
    leather.setColorAt(0.0, QColor(58, 34, 22));
    leather.setColorAt(0.5, QColor(40, 22, 14));
    leather.setColorAt(1.0, QColor(28, 15, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(leather);
    painter.drawPath(rail);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(196, 160, 92, 200), 1.0));
    painter.drawRoundedRect(QRectF(railWidth + 0.5, railWidth + 0.5,
                                   visibleWidth - 2 * railWidth - 1,
                                   pictureSize.height() - 2 * railWidth - 1),
                            10.0, 10.0);
}

void paintZoneOutline(QPainter& painter, const QRectF& box) {
    painter.setBrush(QColor(255, 255, 255, 10));
    painter.setPen(QPen(withAlpha(printColour, 90), 1.0));
    painter.drawRoundedRect(box, 6.0, 6.0);
}

// Writes a label turned a quarter: reading upwards on the left side of the
// table and downwards on the right, so it faces the middle.
void paintTurnedLabel(QPainter& painter, const QFont& font, const QString& text, QPointF centre,
                      bool readUpwards) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    painter.save();
    painter.translate(centre);
    painter.rotate(readUpwards ? -90.0 : 90.0);
    painter.setFont(font);
    painter.setPen(withAlpha(printColour, 170));
    painter.drawText(QPointF(-width / 2.0, metrics.capHeight() / 2.0), text);
    painter.restore();
}

QFont spacedFont(const FontSet& fonts, Face face, int pixelSize, double spacing) {
    QFont font = fonts.font(face, pixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

void paintSideZones(QPainter& painter, const FontSet& fonts) {
    const QFont font = spacedFont(fonts, Face::SansBold, 9, 1.5);
    for (const SideZone& zone : sideZones) {
        const double top = std::max(zone.top - 3.5, railWidth + 1.5);
        const double height = zone.top + sideBlockHeight + 2.5 - top;
        const QRectF box = zone.left ? QRectF(railWidth + 2.5, top, 172.0 - railWidth, height)
                                     : QRectF(477.5, top, visibleWidth - railWidth - 480.0, height);
        paintZoneOutline(painter, box);
        const double labelX = zone.left ? 169.5 : 485.5;
        paintTurnedLabel(painter, font, QStringLiteral("PLAYER %1").arg(zone.player),
                         QPointF(labelX, top + height / 2.0), zone.left);
    }
}

// Player 1's four lanes end short of the strip where the totals are written.
void paintPlayerOneLanes(QPainter& painter, const FontSet& fonts) {
    for (const int row : playerOneRows) {
        paintZoneOutline(painter, QRectF(194.5, row - 3.5, 150.0, 48.0 + 4.0 + 6.0));
    }
    const QFont font = spacedFont(fonts, Face::SansBold, 10, 2.0);
    painter.setFont(font);
    painter.setPen(withAlpha(printColour, 190));
    painter.drawText(QPointF(200.0, 143.0), QStringLiteral("PLAYER 1"));
}

// The mode badge sits in the top left corner of the middle area, the dealer's
// title between it and the right-hand players.
constexpr double badgeLeft = 181.5;
constexpr double titleRight = 472.0;

QFont badgeFont(const FontSet& fonts) {
    return spacedFont(fonts, Face::SansBold, 9, 0.5);
}

// Wide enough for the longer mode name, so the title stands at the same place
// on both pictures.
double badgeWidth(const FontSet& fonts) {
    return QFontMetrics(badgeFont(fonts)).horizontalAdvance(QStringLiteral("NORMAL PLAY")) + 10.0;
}

void paintDealerTitle(QPainter& painter, const FontSet& fonts) {
    const QFont font = spacedFont(fonts, Face::SerifBold, 16, 3.0);
    const QFontMetrics metrics(font);
    const QString title = QStringLiteral("DEALER");
    const double width = metrics.horizontalAdvance(title) - 3.0;
    const double left = badgeLeft + badgeWidth(fonts) + 4.0;
    const double centre = std::round((left + titleRight) / 2.0) + 0.5;
    const double baseline = 26.0;
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(QPointF(centre - width / 2.0 + 1.0, baseline + 1.0), title);
    painter.setPen(withAlpha(printColour, 220));
    painter.drawText(QPointF(centre - width / 2.0, baseline), title);
    const double lineY = baseline - metrics.capHeight() / 2.0 + 0.5;
    const double gap = width / 2.0 + 8.0;
    const double lineLength = std::min(40.0, (titleRight - left - width) / 2.0 - 8.0 - 6.0);
    painter.setPen(QPen(withAlpha(printColour, 150), 1.0));
    painter.drawLine(QPointF(centre - gap - lineLength, lineY), QPointF(centre - gap, lineY));
    painter.drawLine(QPointF(centre + gap, lineY), QPointF(centre + gap + lineLength, lineY));
    painter.setBrush(withAlpha(printColour, 150));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(centre - gap - lineLength - 3.0, lineY), 2.0, 2.0);
    painter.drawEllipse(QPointF(centre + gap + lineLength + 3.0, lineY), 2.0, 2.0);
}

// Tells the two modes apart above the dealer's cards.
void paintModeMark(QPainter& painter, const FontSet& fonts, TableMode mode) {
    const QString text =
        mode == TableMode::NormalPlay ? QStringLiteral("NORMAL PLAY") : QStringLiteral("TESTER");
    const QRectF badge(badgeLeft, 9.5, badgeWidth(fonts), 15.0);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.setPen(QPen(withAlpha(printColour, 200), 1.0));
    painter.drawRoundedRect(badge, 7.0, 7.0);
    painter.setFont(badgeFont(fonts));
    painter.setPen(withAlpha(printColour, 235));
    painter.drawText(badge, Qt::AlignCenter, text);
}

} // namespace

QImage renderTable(TableMode mode, const FontSet& fonts) {
    QImage image = renderFelt(pictureSize, feltStyle(mode));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintRailShadow(painter);
    paintRail(painter);
    paintSideZones(painter, fonts);
    paintPlayerOneLanes(painter, fonts);
    paintDealerTitle(painter, fonts);
    paintModeMark(painter, fonts, mode);
    return image;
}

} // namespace artgen
