// SPDX-License-Identifier: GPL-3.0-or-later
// The options window's Help menu.

#include "OptionsWindow.h"
#include "TableWindow.h"

namespace qv::ui {

void OptionsWindow::Contents1Click() {
    if (windows_.table) windows_.table->ContentsClick();
}

void OptionsWindow::About1Click() {
    if (windows_.table) windows_.table->About1Click();
}

} // namespace qv::ui
