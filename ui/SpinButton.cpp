#include "SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace qv::ui {

namespace {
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
    resize(17, 22);
}

void SpinButton::SetPosition(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
    ShowInBox();
}

void SpinButton::Bind(QLineEdit* box) {
    box_ = box;
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::textEdited, this, &SpinButton::BoxEdited);
    connect(box_, &QLineEdit::editingFinished, this, &SpinButton::ShowInBox);
    ShowInBox();
}

void SpinButton::Click(bool up) {
    SetPosition(position_ + (up ? 1 : -1));
    emit Clicked();
}

void SpinButton::ShowInBox() {
    if (box_ != nullptr) box_->setText(QString::number(position_));
}

void SpinButton::BoxEdited(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum_ || value > maximum_ || value == position_) return;
    position_ = value; // the box keeps the text as typed
    emit Clicked();
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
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
