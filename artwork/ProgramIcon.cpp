#include "artwork/Artwork.h"
#include "artwork/ArtworkPainting.h"

#include <QPainter>

namespace disc::artwork {

namespace {

// The logo's disc is painted 15 px wide in the emblem; the icon gives it a half-pixel margin.
constexpr qreal kLogoDiameter = 15;
constexpr qreal kLogoBox = 16;

} // namespace

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kLogoBox, size / kLogoBox);
    const qreal margin = (kLogoBox - kLogoDiameter) / 2;
    detail::paintPublisherLogo(painter, QRectF(margin, margin, kLogoDiameter, kLogoDiameter));
    return image;
}

QIcon ProgramIcon() {
    static const QIcon icon = [] {
        QIcon made;
        for (int size : kProgramIconSizes)
            made.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
        return made;
    }();
    return icon;
}

} // namespace disc::artwork
