// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_set.h"

#include <QColor>
#include <QImage>

namespace artgen {

// BMP has no alpha: button pictures are drawn on the light grey of a button face.
inline const QColor buttonFace(0xe0, 0xe0, 0xe0);

// A word in bold capitals, centred on the button face, with a one-pixel light
// edge under it so it reads as printed on the button.
QImage renderWordButton(const QString& word, QSize size, const QColor& ink, const FontSet& fonts);

} // namespace artgen
