#pragma once
// The program's fonts, mapped to ones installed on Linux.

#include <QFont>

namespace qv::ui {

QFont SansFont(int pixelSize);      // for "MS Sans Serif"
QFont SerifFont(int pixelSize);     // for "MS Serif" and "Bookman Old Style"
QFont MonospaceFont(int pixelSize); // for "Lucida Console"

} // namespace qv::ui
