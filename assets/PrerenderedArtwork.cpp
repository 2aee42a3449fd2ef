#include "PrerenderedArtwork.h"

#include "RunLengthImage.h"

namespace disc::artwork::detail {
namespace {

QImage rawImage(const PrerenderedPicture& picture) {
    const QSize size = picture.size;
    if (size.isEmpty() || picture.words.size() != std::size_t(size.width()) * size.height())
        return {};
    return QImage(reinterpret_cast<const uchar*>(picture.words.data()), size.width(), size.height(),
                  qsizetype(size.width()) * 4, QImage::Format_RGB32);
}

} // namespace

QImage prerenderedPicture(Picture picture, int ratioPercent) {
    for (const PrerenderedPicture& prerendered : prerenderedPictures()) {
        if (prerendered.picture != picture || prerendered.ratioPercent != ratioPercent)
            continue;
        QImage image = prerendered.coding == Coding::Raw
                           ? rawImage(prerendered)
                           : decodeRuns(prerendered.words, prerendered.size);
        if (!image.isNull())
            image.setDevicePixelRatio(ratioPercent / 100.0);
        return image;
    }
    return {};
}

} // namespace disc::artwork::detail
