// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every window of the program: a dialog with show and close handlers that run on
// every path, including a close made by code while the window is hidden.

#include <QDialog>

class QAbstractButton;

namespace qv::ui {

// The flags of a window that stands on its own, beside the others rather than above them (a
// dialog is kept above the program's other windows by the window manager).
inline constexpr Qt::WindowFlags kNormalWindow =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
    Qt::WindowCloseButtonHint;

class Window : public QDialog {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Closes the window: its close handler runs whether the window is shown or hidden.
    void Close();

    // Whether the window opens centred on the screen, as every window does unless told not to.
    void SetCentredOnScreen(bool centred) { centred_ = centred; }

    // The button that Escape presses. A window without one ignores Escape.
    void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

protected:
    // For a window whose controls stand at fixed places in its present size: they move onto a
    // page that scrolls when the screen is smaller than the window, which then takes no more
    // room than the screen has.
    void ScrollOnSmallScreens();

    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void RunCloseHandler();
    // Makes the window no larger than the room its screen has for it.
    void FitScreen();

    QAbstractButton* cancelButton_ = nullptr;
    bool centred_ = true;
    int tag_ = 0;
    bool closing_ = false;
};

} // namespace qv::ui
