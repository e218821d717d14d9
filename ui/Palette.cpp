// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <QPalette>
#include <QWidget>

namespace qv::ui {

// Sets the Window colour for all states and darker text colours for disabled controls only.
// Auto-fill makes the widget paint that Window colour as its own background.
void UseSettingsPalette(QWidget* window) {
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(182, 173, 203));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(88, 82, 104));
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

} // namespace qv::ui
