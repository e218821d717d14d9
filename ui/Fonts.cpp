#include "Fonts.h"

namespace qv::ui {

namespace {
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

} // namespace qv::ui
