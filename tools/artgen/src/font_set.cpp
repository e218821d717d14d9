// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_set.h"

#include <QFontDatabase>
#include <QStringList>
#include <stdexcept>

namespace artgen {
namespace {

QString registerFontFile(const QString& folder, const char* fileName) {
    const QString path = folder + "/" + fileName;
    // A failed load gives a negative id and no families; both are checked so that either one
    // throws.
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        throw std::runtime_error("cannot load font " + path.toStdString());
    }
    // The first family name the file declares is what font() later asks for.
    return families.front();
}

} // namespace

FontSet FontSet::load(const QString& folder) {
    FontSet set;
    set.sansFamily_ = registerFontFile(folder, "DejaVuSans.ttf");
    // The returned family names are not kept. These calls only make the bold and condensed-bold
    // files available to Qt's font matching for the requests in font().
    registerFontFile(folder, "DejaVuSans-Bold.ttf");
    registerFontFile(folder, "DejaVuSansCondensed-Bold.ttf");
    set.serifFamily_ = registerFontFile(folder, "DejaVuSerif-Bold.ttf");
    set.monoFamily_ = registerFontFile(folder, "DejaVuSansMono.ttf");
    return set;
}

// Maps the face to a family plus bold and stretch. Sizes are in pixels, so the result does not
// follow screen DPI.
QFont FontSet::font(Face face, int pixelSize) const {
    QFont font;
    switch (face) {
    case Face::Sans: font.setFamily(sansFamily_); break;
    case Face::SansBold:
        font.setFamily(sansFamily_);
        font.setBold(true);
        break;
    case Face::SansCondensedBold:
        font.setFamily(sansFamily_);
        font.setBold(true);
        font.setStretch(QFont::Condensed);
        break;
    case Face::SerifBold:
        font.setFamily(serifFamily_);
        font.setBold(true);
        break;
    case Face::Mono:
        font.setFamily(monoFamily_);
        font.setStyleHint(QFont::Monospace);
        break;
    }
    font.setPixelSize(pixelSize);
    // Full hinting fits the outlines to the pixel grid, which keeps small letters sharp.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace artgen
