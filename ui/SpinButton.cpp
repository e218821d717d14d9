// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace qv::ui {

namespace {
// Arrows repeat while held and never take focus, so keyboard focus stays on the spin button or its
// bound box.
QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

SpinButton::SpinButton(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(std::max(minimum, maximum)), position_(minimum) {
    setFocusPolicy(Qt::TabFocus);
    up_ = MakeArrow(Qt::UpArrow, this);
    down_ = MakeArrow(Qt::DownArrow, this);
    connect(up_, &QToolButton::clicked, this, [this] { Click(true); });
    connect(down_, &QToolButton::clicked, this, [this] { Click(false); });
    // resizeEvent splits this height between the two arrows.
    resize(17, 22);
}

void SpinButton::SetPosition(int position) {
    // Clamping means Click at an end of the range leaves the position where it was, though Click
    // still emits Clicked.
    position_ = std::clamp(position, minimum_, maximum_);
    ShowInBox();
}

void SpinButton::Bind(QLineEdit* box, double stepValue) {
    box_ = box;
    stepValue_ = stepValue;
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::textEdited, this, &SpinButton::BoxEdited);
    connect(box_, &QLineEdit::editingFinished, this, &SpinButton::BoxLeft);
    ShowInBox();
}

void SpinButton::Click(bool up) {
    SetPosition(position_ + (up ? 1 : -1));
    emit Clicked();
}

void SpinButton::ShowInBox() {
    // Six significant digits: position 3 with step 0.5 shows "1.5", and position 10 with step 1
    // shows "10".
    if (box_ != nullptr) box_->setText(QString::number(position_ * stepValue_, 'g', 6));
}

void SpinButton::BoxEdited(const QString& text) {
    bool ok = false;
    // A number of whole steps within the range; anything else waits for more typing, and
    // leaving the box puts the position back in it.
    const double steps = text.trimmed().toDouble(&ok) / stepValue_;
    // With step 0.5, "1.25" gives 2.5 steps and is ignored while typing goes on; "1.5" gives 3
    // steps and moves the position.
    if (!ok || steps != std::round(steps) || steps < minimum_ || steps > maximum_) return;
    const int value = static_cast<int>(steps);
    if (value == position_) return;
    position_ = value; // the box keeps the text as typed
    emit Clicked();
}

void SpinButton::BoxLeft() {
    // A number beyond the range or between two steps becomes the nearest position; any other
    // text gives way to the position.
    bool ok = false;
    const double steps = box_->text().trimmed().toDouble(&ok) / stepValue_;
    // A quotient that is not finite is not used as a position; the box is reset to the position
    // instead.
    if (ok && std::isfinite(steps)) {
        const int nearest =
            static_cast<int>(std::lround(std::clamp(steps, double(minimum_), double(maximum_))));
        if (nearest != position_) {
            SetPosition(nearest);
            emit Clicked();
            return;
        }
    }
    // This also runs when the nearest step is the current one, so "1.50" is rewritten as "1.5".
    ShowInBox();
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A height of 22 gives each arrow 11; a height of 23 gives the up arrow 11 and the down arrow
    // 12.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        Click(event->key() == Qt::Key_Up);
    else
        QWidget::keyPressEvent(event);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    // A disabled spin button lets the box's arrow keys pass through; returning true below keeps a
    // consumed key from the line edit.
    if (watched == box_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Click(key == Qt::Key_Up);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qv::ui
