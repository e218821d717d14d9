// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace artgen {

enum class Face { Sans, SansBold, SansCondensedBold, SerifBold, Mono };

// The DejaVu faces the art is drawn with, loaded from their files so that the
// pictures never depend on which fonts fontconfig would pick. Needs a
// QGuiApplication.
class FontSet {
public:
    // Registers the faces found in the folder; throws std::runtime_error when a
    // file is missing or unreadable.
    static FontSet load(const QString& folder);

    // A font of the face at the given pixel size, fully hinted and antialiased.
    QFont font(Face face, int pixelSize) const;

private:
    FontSet() = default;
    QString sansFamily_;
    QString serifFamily_;
    QString monoFamily_;
};

inline const char* defaultFontFolder() {
    return "/usr/share/fonts/truetype/dejavu";
}

} // namespace artgen
