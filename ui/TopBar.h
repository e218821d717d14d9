// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bar of captions and figures in one line, such as the table window's "current: $ ...
// counter: ..." bar. Each label keeps its own place while the figure before it fits its room;
// a longer figure moves the labels after it to the right. When the line is wider than the
// bar, the labels close up, and the figures and then the captions are drawn a pixel smaller
// at a time, down to 8 pixels; only a line that still does not fit (figures of 10^15 and
// more, which take years of dealing) shows its numbers to fewer significant digits, down to
// 6. A figure never runs into the next caption or past the bar.

#include <QFont>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace qv::ui {

class TopBar {
public:
    explicit TopBar(QWidget* bar) : bar_(bar) {}

    // Adds the next label of the line, at the place it has while everything fits.
    void Add(QLabel* label, bool figure);
    bool Holds(const QWidget* label) const;
    // A widget that stands over a label, as the bet box over the next bet, and moves with it.
    void Cover(const QLabel* label, QWidget* cover);
    // Places the labels for their texts now.
    void Arrange();

private:
    struct Item {
        QLabel* label;
        int x, y, height;
        QFont font;
        bool figure;
        QString full;  // the text as it was written
        QString shown; // the text on the label, maybe with fewer digits
        QWidget* cover = nullptr;
    };
    // Lays the line out, each label at its own place or packed after the one before, with the
    // figures and the captions so many pixels smaller and numbers to so many significant
    // digits (0: as written); true when it fits the bar.
    bool Place(bool packed, int figureShrink, int captionShrink, int digits);

    QWidget* bar_;
    std::vector<Item> items_;
};

} // namespace qv::ui
