/*
 * Builds the window's fonts in one family: Liberation Sans when it is installed, otherwise the
 * system's general font. Each font is pixel-sized and fully hinted.
 */
#include "Fonts.h"

#include <QFontDatabase>

namespace disc {

namespace {

const QString& Family() {
    // The family is chosen on the first call and kept for the rest of the process.
    static const QString family = [] {
        const QString preferred = QStringLiteral("Liberation Sans");
        return QFontDatabase::hasFamily(preferred)
                   ? preferred
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

} // namespace

QFont WindowFont(int pixelSize, bool bold, bool underline) {
    QFont font(Family());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace disc
