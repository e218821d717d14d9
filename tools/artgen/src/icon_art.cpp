// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_art.h"

#include "button_art.h"

#include <QPainter>
#include <QPainterPath>

namespace artgen {
namespace {

// Every icon is 32 x 32, and the paint functions draw straight in these pixel units.
constexpr QSize iconSize(32, 32);

void paintFloppy(QPainter& painter) {
    QPainterPath body;
    // Half-pixel coordinates keep the 1-px outline sharp. The top-right corner is cut 3 px, and
    // the two bottom corners are rounded with quadratic curves.
    body.moveTo(4.5, 5.5);
    body.lineTo(24.5, 5.5);
    body.lineTo(27.5, 8.5);
    body.lineTo(27.5, 26.5);
    body.quadTo(27.5, 27.5, 26.5, 27.5);
    body.lineTo(5.5, 27.5);
    body.quadTo(4.5, 27.5, 4.5, 26.5);
    body.closeSubpath();
    painter.setPen(QPen(QColor(16, 30, 70), 1.0));
    painter.setBrush(QColor(46, 86, 170));
    painter.drawPath(body);
    // metal shutter with its window
    painter.setPen(QPen(QColor(90, 96, 110), 1.0));
    painter.setBrush(QColor(200, 204, 212));
    // The shutter hangs from the disk's top edge, from x 9.5 to 22.5.
    painter.drawRect(QRectF(9.5, 5.5, 13.0, 8.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(46, 86, 170));
    // The window is filled with the body colour and no pen, so it reads as a hole through the
    // shutter.
    painter.drawRect(QRectF(17.0, 7.0, 3.0, 5.0));
    // paper label with writing lines
    painter.setPen(QPen(QColor(120, 120, 120), 1.0));
    painter.setBrush(QColor(250, 250, 246));
    painter.drawRect(QRectF(8.5, 16.5, 15.0, 11.0));
    painter.setPen(QPen(QColor(200, 60, 60), 1.0));
    painter.drawLine(QPointF(10.0, 19.5), QPointF(22.0, 19.5));
    painter.setPen(QPen(QColor(150, 160, 190), 1.0));
    painter.drawLine(QPointF(10.0, 22.5), QPointF(22.0, 22.5));
    painter.drawLine(QPointF(10.0, 25.5), QPointF(22.0, 25.5));
}

void paintFolder(QPainter& painter) {
    const QColor outline(120, 80, 10);
    QPainterPath back;
    // The back panel's outline steps down 3 px after the tab, from y 8.5 to 11.5.
    back.moveTo(3.5, 8.5);
    back.lineTo(11.5, 8.5);
    back.lineTo(14.5, 11.5);
    back.lineTo(26.5, 11.5);
    back.lineTo(26.5, 26.5);
    back.lineTo(3.5, 26.5);
    back.closeSubpath();
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(QColor(214, 160, 40));
    painter.drawPath(back);
    // a sheet of paper peeking out
    painter.setBrush(QColor(252, 252, 248));
    painter.setPen(QPen(QColor(150, 150, 150), 1.0));
    // The sheet is drawn after the back and before the front, so the front hides its lower part.
    painter.drawRect(QRectF(7.5, 13.5, 17.0, 10.0));
    QPainterPath front;
    // The top edge runs 7.5 to 29.5 and the bottom 3.5 to 26.5, so the front leans right like an
    // opening flap.
    front.moveTo(3.5, 26.5);
    front.lineTo(7.5, 16.5);
    front.lineTo(29.5, 16.5);
    front.lineTo(26.5, 26.5);
    front.closeSubpath();
    // A vertical gradient over y 16 to 27, the front's own height.
    QLinearGradient shade(0, 16, 0, 27);
    shade.setColorAt(0.0, QColor(255, 214, 92));
    shade.setColorAt(1.0, QColor(236, 180, 52));
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(shade);
    painter.drawPath(front);
}

void paintCheck(QPainter& painter) {
    QPainterPath tick;
    tick.moveTo(5.0, 17.0);
    tick.lineTo(13.0, 25.0);
    tick.lineTo(27.0, 8.0);
    painter.setBrush(Qt::NoBrush);
    // The tick is stroked twice: wide and dark, then 4.5 wide and bright on top. This leaves a
    // 1.25-px dark rim on each side.
    painter.setPen(QPen(QColor(16, 80, 24), 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(40, 170, 60), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

void paintCross(QPainter& painter) {
    QPainterPath cross;
    // Both strokes go in one path through moveTo and cross at (16, 16).
    cross.moveTo(8.0, 8.0);
    cross.lineTo(24.0, 24.0);
    cross.moveTo(24.0, 8.0);
    cross.lineTo(8.0, 24.0);
    painter.setBrush(Qt::NoBrush);
    // Same two-pass stroke as the tick, with a rim of (7.5 - 5) / 2 = 1.25 px.
    painter.setPen(QPen(QColor(110, 10, 10), 7.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cross);
    painter.setPen(QPen(QColor(220, 36, 36), 5.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cross);
}

} // namespace

QImage renderIcon(Icon icon) {
    QImage image(iconSize, QImage::Format_RGB32);
    // RGB32 has no alpha, so the icons sit on the same grey as the word buttons. A value without a
    // case stays plain grey.
    image.fill(buttonFace);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case Icon::Save: paintFloppy(painter); break;
    case Icon::Open: paintFolder(painter); break;
    case Icon::Run: paintCheck(painter); break;
    case Icon::Exit: paintCross(painter); break;
    }
    return image;
}

} // namespace artgen
