// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopBar.h"

#include <QLabel>
#include <algorithm>

namespace qv::ui {

namespace {
constexpr int kCaptionGap = 8;   // before a caption
constexpr int kFigureGap = 3;    // between a caption and its figure
constexpr int kMargin = 3;       // kept free at the bar's right end
// A font set below 8 pixels keeps its own size; any other font never shrinks past 8 pixels (see
// Place).
constexpr int kSmallestFont = 8; // pixels
constexpr int kFewestDigits = 6;

// A text that is not a number, or a digits count of 0, comes back unchanged; otherwise the number
// is rewritten to that many significant digits and kept only when shorter. For example,
// "123456789012345678" with 6 digits becomes "1.23457e+17".
QString Shortened(const QString& text, int digits) {
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number || digits == 0) return text;
    const QString shorter = QString::number(value, 'g', digits);
    return shorter.size() < text.size() ? shorter : text;
}
} // namespace

void TopBar::Add(QLabel* label, bool figure) {
    label->adjustSize();
    // The label's place, height and font as first added are the reference that every Place call
    // shrinks and shifts from; full and shown both start as the current text.
    items_.push_back({label, label->x(), label->y(), label->height(), label->font(), figure,
                      label->text(), label->text()});
}

bool TopBar::Holds(const QWidget* label) const {
    return std::any_of(items_.begin(), items_.end(),
                       [label](const Item& item) { return item.label == label; });
}

void TopBar::Cover(const QLabel* label, QWidget* cover) {
    for (Item& item : items_)
        if (item.label == label) item.cover = cover;
    Arrange();
}

bool TopBar::Place(bool packed, int figureShrink, int captionShrink, int digits) {
    int right = 0;
    for (Item& item : items_) {
        QFont font = item.font;
        const int shrink = item.figure ? figureShrink : captionShrink;
        // With a 12-pixel font and a shrink of 6, the size is max(min(8, 12), 6) = 8.
        font.setPixelSize(
            std::max(std::min(kSmallestFont, font.pixelSize()), font.pixelSize() - shrink));
        item.label->setFont(font);
        if (item.figure) {
            item.shown = Shortened(item.full, digits);
            item.label->setText(item.shown);
        }
        item.label->adjustSize();
        // A figure before it that is wider than its room pushes this label on; packed, each
        // label follows the one before it.
        const int next = right + (item.figure ? kFigureGap : kCaptionGap);
        // The first label placed never moves from its own x.
        const int x = right == 0 ? item.x : packed ? next : std::max(item.x, next);
        // A smaller label keeps its middle on the line.
        item.label->move(x, item.y + (item.height - item.label->height()) / 2);
        // An empty figure does not advance the line, so the caption after it is placed against the
        // label before the figure.
        if (!item.label->text().isEmpty() || !item.figure) right = x + item.label->width();
        if (item.cover && !item.cover->isHidden()) {
            item.cover->move(x + 1, item.cover->y());
            right = std::max(right, item.cover->geometry().right() + 1);
        }
    }
    // The line fits when its right end leaves kMargin pixels free at the bar's edge.
    return right <= bar_->width() - kMargin;
}

void TopBar::Arrange() {
    // A text set on a label since the last layout becomes its new full text, so shortening always
    // starts from the whole number and not from a shortened one.
    for (Item& item : items_)
        if (item.label->text() != item.shown) item.full = item.shown = item.label->text();
    int figureRoom = 0, captionRoom = 0; // pixels the fonts can lose
    for (const Item& item : items_)
        (item.figure ? figureRoom : captionRoom) =
            std::max(item.figure ? figureRoom : captionRoom, item.font.pixelSize() - kSmallestFont);
    // Each attempt goes further than the one before: the labels at their own places, then packed
    // with the figures shrinking, then the captions too, then 14 down to 7 digits, and finally 6
    // digits whether or not it fits.
    if (Place(false, 0, 0, 0)) return;
    for (int shrink = 0; shrink <= figureRoom; ++shrink)
        if (Place(true, shrink, 0, 0)) return;
    for (int shrink = 1; shrink <= captionRoom; ++shrink)
        if (Place(true, figureRoom, shrink, 0)) return;
    for (int digits = 14; digits > kFewestDigits; --digits)
        if (Place(true, figureRoom, captionRoom, digits)) return;
    Place(true, figureRoom, captionRoom, kFewestDigits);
}

} // namespace qv::ui
