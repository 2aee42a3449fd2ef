/*
 * Builds the artwork's font at a pixel size, with Arimo and DejaVu Sans listed after the artwork
 * family as fallbacks.
 */
#include "artwork/ArtworkFont.h"

#include <QStringList>

namespace disc::artwork::detail {

QFont artworkFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QString::fromLatin1(kArtworkFamily), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

} // namespace disc::artwork::detail
