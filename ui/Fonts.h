// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's fonts, mapped to ones installed on Linux.

#include <QFont>
#include <QStringList>

namespace qv::ui {

QFont SansFont(int pixelSize);      // for "MS Sans Serif"
QFont SerifFont(int pixelSize);     // for "MS Serif" and "Bookman Old Style"
QFont MonospaceFont(int pixelSize); // for "Lucida Console"

// The font, one pixel smaller at a time where needed (down to 8 pixels), so that each of the
// texts fits within width pixels: the installed fonts draw wider than the ones the windows
// were laid out for.
QFont FitFont(QFont font, const QStringList& texts, int width);

} // namespace qv::ui
