/*
 * Paints each artwork picture into an image sized for a device pixel ratio. paintPicture picks the
 * logical size and paint routine for each Picture and hands them to painted. painted allocates a
 * premultiplied image, fills it with the body colour, runs the routine with antialiasing, and
 * converts the result to RGB32. The hover marker is cut from the top left of a lit menu plate
 * through cropped, whose pixel rectangle comes from physicalRect.
 */
#include "artwork/PaintedArtwork.h"

#include "artwork/Artwork.h"
#include "artwork/ArtworkPainting.h"
#include "artwork/ArtworkPalette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace disc::artwork::detail {
namespace {

// Each side is rounded to the nearest pixel: a 101-unit width at ratio 1.5 gives lround(151.5) =
// 152.
QSize physicalSize(QSize logical, qreal dpr) {
    return {int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr))};
}

QImage painted(QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint) {
    QImage image(physicalSize(logical, dpr), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(dpr);
    // A new QImage's pixels are uninitialised, so this fill gives every pixel the routine leaves
    // untouched the body colour.
    image.fill(palette::kBody);
    {
        // The painter lives in its own scope so it has finished with the image before the
        // conversion reads it.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        paint(painter);
    }
    // Every picture is opaque; without an alpha channel it blits faster.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage cropped(const QImage& source, const QRect& logical, qreal dpr) {
    if (source.isNull())
        return {};
    QImage image = source.copy(physicalRect(source.size(), logical, dpr));
    image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace

QImage paintPicture(Picture picture, qreal dpr) {
    switch (picture) {
    case Picture::Background:
        return painted(kWindowSize, dpr, paintBackground);
    case Picture::MenuPlate:
        return painted(kMenuPlateSize, dpr,
                       [](QPainter& painter) { paintMenuPlate(painter, false); });
    case Picture::HoverMarker: {
        const QImage litPlate =
            painted(kMenuPlateSize, dpr, [](QPainter& painter) { paintMenuPlate(painter, true); });
        // The plate is painted whole and then cut, so the marker's pixels are exactly those of the
        // lit plate's top-left corner.
        return cropped(litPlate, QRect(QPoint(0, 0), kHoverMarkerSize), dpr);
    }
    }
    // Reached only for a value outside the listed cases, giving a null image.
    return {};
}

QRect physicalRect(QSize physicalSize, const QRect& logical, qreal dpr) {
    QRect physical(
        QPoint(int(std::lround(logical.x() * dpr)), int(std::lround(logical.y() * dpr))),
        QSize(int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr))));
    // Position and size are rounded separately, which can push the edge past the picture; moving
    // the rectangle back keeps its rounded size. At ratio 1.5, logical x 50 and width 51 give x 75
    // and width 77, ending at 152 in a 150-pixel picture, so left becomes 73.
    physical.moveLeft(std::min(physical.left(), physicalSize.width() - physical.width()));
    physical.moveTop(std::min(physical.top(), physicalSize.height() - physical.height()));
    return physical;
}

} // namespace disc::artwork::detail
