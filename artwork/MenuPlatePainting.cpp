#include "artwork/Artwork.h"
#include "artwork/ArtworkPainting.h"
#include "artwork/ArtworkPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace disc::artwork::detail {
namespace {

constexpr QPointF kLampCentre(14.5, 15.5);
constexpr qreal kLampRadius = 10.5;

void paintBar(QPainter& painter) {
    const QRectF bar =
        QRectF(QPointF(0, 0), QSizeF(kMenuPlateSize)).adjusted(0.75, 0.75, -0.75, -0.75);
    const qreal radius = bar.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(bar, radius, radius);

    // Glossy: light upper half, a step at the middle, light returning at the bottom.
    QLinearGradient fill(0, bar.top(), 0, bar.bottom());
    fill.setColorAt(0, QColor(0xFF, 0xEA, 0x8C));
    fill.setColorAt(0.47, QColor(0xFF, 0xD3, 0x2E));
    fill.setColorAt(0.53, palette::kYellow);
    fill.setColorAt(0.85, palette::kYellowDeep);
    fill.setColorAt(1, QColor(0xFF, 0xD8, 0x45));
    painter.fillPath(shape, fill);

    QPainterPath shine;
    const QRectF shineRect(bar.left() + 6, bar.top() + 1.5, bar.width() - 12, bar.height() * 0.42);
    shine.addRoundedRect(shineRect, shineRect.height() / 2, shineRect.height() / 2);
    QLinearGradient shineFill(0, shineRect.top(), 0, shineRect.bottom());
    shineFill.setColorAt(0, QColor(255, 255, 255, 120));
    shineFill.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(shine, shineFill);

    painter.strokePath(shape, QPen(palette::kDarkBlue, 1.5));
}

void paintUnlitLamp(QPainter& painter) {
    // A dark-yellow socket: shaded from the top as if set into the plate.
    QRadialGradient fill(kLampCentre + QPointF(0, 3), kLampRadius * 1.1);
    fill.setColorAt(0, QColor(0xE6, 0xAE, 0x00));
    fill.setColorAt(0.75, QColor(0xCC, 0x96, 0x00));
    fill.setColorAt(1, QColor(0xA8, 0x7A, 0x00));
    painter.setPen(QPen(QColor(0x8C, 0x66, 0x00), 1));
    painter.setBrush(fill);
    painter.drawEllipse(kLampCentre, kLampRadius - 0.5, kLampRadius - 0.5);
    // Light catching the plate just below the socket makes it look pressed in.
    painter.setPen(QPen(QColor(255, 248, 210, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(kLampCentre - QPointF(kLampRadius + 0.6, kLampRadius + 0.6),
                           QSizeF(2 * kLampRadius + 1.2, 2 * kLampRadius + 1.2)),
                    205 * 16, 130 * 16);
}

void paintLitLamp(QPainter& painter) {
    // A soft blue glow spilling onto the plate.
    // Kept within the marker's 27 pixels so no edge shows where it is cut from the plate.
    QRadialGradient glow(kLampCentre, kLampRadius + 2);
    glow.setColorAt(0.8, QColor(0x2E, 0x76, 0xC3, 80));
    glow.setColorAt(1, QColor(0x2E, 0x76, 0xC3, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(kLampCentre, kLampRadius + 2, kLampRadius + 2);

    QRadialGradient fill(kLampCentre + QPointF(-2.5, -3), kLampRadius * 1.4);
    fill.setColorAt(0, QColor(0xA8, 0xD4, 0xFF));
    fill.setColorAt(0.35, QColor(0x4E, 0x92, 0xDE));
    fill.setColorAt(0.7, palette::kBlue);
    fill.setColorAt(1, palette::kDarkBlue);
    painter.setPen(QPen(palette::kDarkBlue, 1));
    painter.setBrush(fill);
    painter.drawEllipse(kLampCentre, kLampRadius - 0.5, kLampRadius - 0.5);

    // The glossy highlight: a bright ellipse across the top.
    const QRectF highlight(kLampCentre.x() - 6.5, kLampCentre.y() - 9, 13, 8);
    QLinearGradient shine(0, highlight.top(), 0, highlight.bottom());
    shine.setColorAt(0, QColor(255, 255, 255, 220));
    shine.setColorAt(1, QColor(255, 255, 255, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(highlight);
}

} // namespace

void paintMenuPlate(QPainter& painter, bool lampLit) {
    paintBar(painter);
    if (lampLit)
        paintLitLamp(painter);
    else
        paintUnlitLamp(painter);
}

} // namespace disc::artwork::detail
