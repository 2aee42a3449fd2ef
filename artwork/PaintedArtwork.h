#pragma once

#include "artwork/ArtworkPictures.h"

#include <QImage>
#include <QRect>
#include <QSize>

// The pictures Artwork.h serves, before caching: painted by code, or (PrerenderedArtwork.h)
// painted at build time by the same code.
namespace disc::artwork::detail {

// `picture` painted at `dpr` (already rounded and kept in range) as an opaque RGB32 image
// with that device pixel ratio; null when the image cannot be allocated.
QImage paintPicture(Picture picture, qreal dpr);

// The physical pixels of a picture of `physicalSize` at `dpr` under the logical rectangle
// `logical`. At fractional ratios the rectangle is rounded and kept inside the picture.
QRect physicalRect(QSize physicalSize, const QRect& logical, qreal dpr);

} // namespace disc::artwork::detail
