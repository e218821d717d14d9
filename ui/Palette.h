// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of the settings windows.

class QWidget;

namespace qv::ui {

// The lavender background of the progression and tracking windows, with disabled captions that
// stay readable on it.
void UseSettingsPalette(QWidget* window);

} // namespace qv::ui
