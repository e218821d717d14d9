// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reaching a window's controls by name and working them as a user does, for tests.

#include <QPushButton>
#include <QString>
#include <gtest/gtest.h>

#include "ui/SpinButton.h"

namespace qv::test {

template <class T = QWidget> T* Find(QWidget* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

// Clicks the arrows of a spin button until it stands at position.
inline void ClickTo(QWidget* window, const QString& name, int position) {
    ui::SpinButton* upDown = Find<ui::SpinButton>(window, name);
    while (upDown->Position() != position)
        upDown->Click(position > upDown->Position());
}

inline void Press(QWidget* window, const QString& name) {
    Find<QPushButton>(window, name)->click();
}

} // namespace qv::test
