#pragma once

#include "artwork/ArtworkPictures.h"

#include <QImage>
#include <QSize>

// The artwork painted at build time (ArtworkPictures.h) for the common pixel ratios, so
// start-up does not spend its time painting.
namespace disc::artwork::detail {

inline QSize sizeOf(const PrerenderedPicture& prerendered) {
    return {prerendered.width, prerendered.height};
}

// `picture` as the build painted it at `ratioPercent` / 100, decoded, with that device pixel
// ratio; null when the build did not paint it at that ratio.
QImage prerenderedPicture(Picture picture, int ratioPercent);

} // namespace disc::artwork::detail
