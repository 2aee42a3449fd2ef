#include "qt/Fonts.h"

namespace disc {

QFont WindowFont(int pixelSize, bool bold, bool underline) {
    // Named directly: where Liberation Sans is missing, font matching falls back to another
    // sans-serif face by itself. (Asking the font database whether the family exists first
    // costs a full alias resolution at start-up.)
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace disc
