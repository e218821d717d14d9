// SPDX-License-Identifier: GPL-3.0-or-later
// The options window's Help menu.

#include "StrategyWindow.h"
#include "TForm1.h"

namespace qv::ui {

void TStrategy::Contents1Click() {
    if (windows_.Form1) windows_.Form1->ContentsClick();
}

void TStrategy::About1Click() {
    if (windows_.Form1) windows_.Form1->About1Click();
}

} // namespace qv::ui
