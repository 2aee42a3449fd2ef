#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The pictures Artwork.h serves, before caching: painted by code, or (PrerenderedArtwork.h)
// painted at build time by the same code.
namespace disc::artwork::detail {

// The pictures that are not cut from another one.
enum class Picture { Background, MenuPlate, HoverMarker };
inline constexpr Picture kPictures[] = {Picture::Background, Picture::MenuPlate,
                                        Picture::HoverMarker};

// The picture's name, as the build's tables and messages spell it ("Background", ...).
const char* pictureName(Picture picture);

// `picture` painted at `dpr` (already rounded and kept in range) as an opaque RGB32 image
// with that device pixel ratio; null when the image cannot be allocated.
QImage paintPicture(Picture picture, qreal dpr);

// The physical pixels of a picture of `physicalSize` at `dpr` under the logical rectangle
// `logical`. At fractional ratios the rectangle is rounded and kept inside the picture.
QRect physicalRect(QSize physicalSize, const QRect& logical, qreal dpr);

} // namespace disc::artwork::detail
