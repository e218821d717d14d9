// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontMetrics>
#include <algorithm>

namespace qv::ui {

namespace {
// The family is requested by name. The style hint lets the font system pick a similar installed
// font when that family is missing, and the size is set in pixels.
QFont Make(const char* family, QFont::StyleHint hint, int pixelSize) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

QFont SansFont(int pixelSize) {
    return Make("DejaVu Sans", QFont::SansSerif, pixelSize);
}
QFont SerifFont(int pixelSize) {
    return Make("DejaVu Serif", QFont::Serif, pixelSize);
}
QFont MonospaceFont(int pixelSize) {
    return Make("DejaVu Sans Mono", QFont::Monospace, pixelSize);
}

QFont FitFont(QFont font, const QStringList& texts, int width) {
    // The widest horizontal advance among all the texts when drawn in font f.
    auto widest = [&texts](const QFont& f) {
        const QFontMetrics metrics(f);
        int w = 0;
        for (const QString& text : texts)
            w = std::max(w, metrics.horizontalAdvance(text));
        return w;
    };
    // Shrinks the font one pixel per step until every text fits or the size reaches 8. For
    // example, 14 px text that measures 230 px against a width of 215 tries 13, then 12, and so
    // on, stopping at the first size that fits.
    while (font.pixelSize() > 8 && widest(font) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace qv::ui
