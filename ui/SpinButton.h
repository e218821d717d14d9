// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin button: a pair of arrow buttons that move a position within a range, one step per
// click. Bound to an edit box, the box shows the position (times a step value, such as half a
// unit), and a number typed into it moves the position as a click would (on leaving the box,
// one beyond the range or between two steps takes the nearest position); the arrow keys in the
// box step it.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qv::ui {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(int minimum, int maximum, QWidget* parent = nullptr);

    int Position() const { return position_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    // Moves the position from code: held within the range, shown in a bound box, and no
    // click is reported.
    void SetPosition(int position);

    // The box shows the position times stepValue from now on.
    void Bind(QLineEdit* box, double stepValue = 1);
    QLineEdit* Box() const { return box_; }

    // As a click on the up or the down arrow: one step within the range, then Clicked (also
    // at an end of the range, where the position stays).
    void Click(bool up);

    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

signals:
    // The user moved the position (an arrow, an arrow key, or a number typed into the box).
    void Clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowInBox();
    void BoxEdited(const QString& text);
    void BoxLeft();

    int minimum_;
    int maximum_;
    int position_;
    double stepValue_ = 1;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QLineEdit* box_ = nullptr;
};

} // namespace qv::ui
