// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

enum class Icon {
    Save, // a floppy disk
    Open, // a folder
    Run,  // a green check mark
    Exit, // a red cross
};

// A 32 x 32 picture for a button of the options window, on the button face.
QImage renderIcon(Icon icon);

} // namespace artgen
