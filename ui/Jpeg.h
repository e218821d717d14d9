// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG decoding through libjpeg.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace qv::ui {

// Decodes a JPEG held in memory. On failure returns a null image and puts libjpeg's reason in
// *error; a corrupt file never ends the program.
QImage DecodeJpeg(const QByteArray& data, QString* error);

} // namespace qv::ui
