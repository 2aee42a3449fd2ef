/*
 * Finds the build's entry by picture and ratio with a linear scan, and decodes the match into a
 * new image on every call; nothing is cached here.
 */
#include "assets/PrerenderedArtwork.h"

#include "assets/RunLengthImage.h"

namespace disc::artwork::detail {

const PrerenderedPicture* findPrerendered(Picture picture, int ratioPercent) {
    for (const PrerenderedPicture& prerendered : prerenderedPictures()) {
        if (prerendered.picture == picture && prerendered.ratioPercent == ratioPercent)
            return &prerendered;
    }
    return nullptr;
}

QImage prerenderedPicture(Picture picture, int ratioPercent) {
    const PrerenderedPicture* prerendered = findPrerendered(picture, ratioPercent);
    if (!prerendered)
        return {};
    QImage image = decodeRuns(prerendered->words, prerendered->size);
    if (!image.isNull())
        image.setDevicePixelRatio(ratioPercent / 100.0);
    return image;
}

} // namespace disc::artwork::detail
