/*
 * Finds the words the build produced for this picture and ratio and decodes them; a missing entry
 * or invalid words give a null image.
 */
#include "artwork/PrerenderedArtwork.h"

#include "artwork/RunLengthImage.h"

namespace disc::artwork::detail {

QImage prerenderedPicture(Picture picture, int ratioPercent) {
    const PrerenderedPicture* prerendered = findPrerendered(picture, ratioPercent);
    if (!prerendered)
        return {};
    QImage image = decodeRuns(prerendered->words, sizeOf(*prerendered));
    if (!image.isNull())
        image.setDevicePixelRatio(ratioPercent / 100.0);
    return image;
}

} // namespace disc::artwork::detail
