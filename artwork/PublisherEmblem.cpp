/*
 * Paints the publisher's pill-shaped badge. It draws a soft shadow, a vertical blue gradient edged
 * in yellow, the round logo at the left end of the name rectangle, and the name in bold white
 * centred in the space to the logo's right. paintPublisherLogo also serves the program icon,
 * drawing a shaded disc with a small phone inside any rectangle. Its offsets are in painter units,
 * so the icon scales the painter rather than the rectangle.
 */
#include "artwork/Artwork.h"
#include "artwork/ArtworkFont.h"
#include "artwork/ArtworkPainting.h"
#include "artwork/ArtworkPalette.h"
#include "artwork/SoftShadow.h"
#include "window/WindowLayout.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace disc::artwork::detail {
namespace {

// The name is the publisher's link: it fills kPublisherNameRect, with the logo disc at its
// left end and the pill badge around both.
constexpr QRectF kNameRect(kPublisherNameRect);
constexpr qreal kLogoDiameter = 15;

} // namespace

void paintPublisherLogo(QPainter& painter, const QRectF& disc) {
    // The gradient's centre sits up and left of the disc's centre. Its radius, 0.7 of the width,
    // is 10.5 for a 15-unit disc and reaches past the rim.
    QRadialGradient fill(disc.center() - QPointF(2, 2.5), disc.width() * 0.7);
    fill.setColorAt(0, QColor(0xFF, 0xE8, 0x80));
    fill.setColorAt(0.6, palette::kYellow);
    fill.setColorAt(1, QColor(0xE0, 0xA0, 0x00));
    painter.setPen(QPen(QColor(0x00, 0x30, 0x60), 0.8));
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    // A tiny phone on the disc.
    const QRectF phone(disc.center().x() - 2.6, disc.top() + 3, 5.2, disc.height() - 6);
    // The phone is 5.2 units wide and leaves 3 units above and below it, so on a 15-unit disc it
    // is 9 tall.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kDarkBlue);
    painter.drawRoundedRect(phone, 1.3, 1.3);
    painter.setBrush(QColor(0x9C, 0xD0, 0xF8));
    // The screen is inset 1 unit at each side and 1.4 from the phone's top, and is 3.2 tall.
    painter.drawRect(QRectF(phone.left() + 1, phone.top() + 1.4, phone.width() - 2, 3.2));
}

void paintPublisherEmblem(QPainter& painter) {
    // The badge pads the name rectangle by 7 horizontally and 5 vertically; a corner radius of
    // half its height turns both ends into full semicircles.
    const QRectF badge = kNameRect.adjusted(-7, -5, 7, 5);
    QPainterPath shape;
    shape.addRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    // The shadow is drawn first so that the badge covers all of it but the offset blurred rim.
    drawSoftShadow(painter, shape, QPointF(1.5, 2), 4, QColor(0, 30, 60, 110));
    QLinearGradient fill(0, badge.top(), 0, badge.bottom());
    fill.setColorAt(0, QColor(0x1A, 0x63, 0xB0));
    fill.setColorAt(1, QColor(0x00, 0x3A, 0x72));
    painter.fillPath(shape, fill);
    painter.strokePath(shape, QPen(palette::kYellow, 1.2));

    const QRectF logo(kNameRect.left(), kNameRect.center().y() - kLogoDiameter / 2, kLogoDiameter,
                      kLogoDiameter);
    paintPublisherLogo(painter, logo);

    const QFont font = artworkFont(13, true);
    const QFontMetricsF metrics(font);
    const QString name = QString::fromUtf8(layout::kPublisherName);
    const QRectF nameArea(logo.right() + 4, kNameRect.top(), kNameRect.right() - logo.right() - 4,
                          kNameRect.height());
    // Centres the span from ascent to descent on the area's middle: ascent 12 and descent 3 put
    // the baseline 4.5 below the centre.
    const qreal baseline = nameArea.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    // Starts half the measured advance left of the area's centre, so the name is centred
    // horizontally in the space beside the logo.
    const qreal x = nameArea.center().x() - metrics.horizontalAdvance(name) / 2;
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(x, baseline), name);
}

} // namespace disc::artwork::detail
