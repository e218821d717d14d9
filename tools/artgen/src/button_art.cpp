// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_art.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace artgen {

QImage renderWordButton(const QString& word, QSize size, const QColor& ink, const FontSet& fonts) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(buttonFace);
    QFont font = fonts.font(Face::SansBold, 12);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    const QFontMetrics metrics(font);
    const QRect inkBox = metrics.tightBoundingRect(word);
    // This centres the glyphs' ink rather than their advance. Subtracting inkBox.left() cancels
    // the first letter's bearing. Example: a width of 80, ink 40 wide starting 1 px right of the
    // origin gives round(20) - 1 = 19.
    const double left = std::round((size.width() - inkBox.width()) / 2.0) - inkBox.left();
    // The baseline puts the capitals in the vertical middle. A height of 24 and a cap height of 9
    // give round(16.5) = 17.
    const double baseline = std::round((size.height() + metrics.capHeight()) / 2.0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    // The white copy one pixel lower goes down first, so the ink copy covers all of it but a
    // one-pixel edge under each stroke.
    painter.drawText(QPointF(left, baseline + 1.0), word);
    painter.setPen(ink);
    painter.drawText(QPointF(left, baseline), word);
    return image;
}

} // namespace artgen
