/*
 * Paints the window's corner controls. It draws a tab hanging from the top edge with its shadow,
 * blue gradient and outline, then the minimise and close buttons through paintButton. A white bar
 * goes on the minimise button and a white cross on the close button. Drawing order puts the shadow
 * under the tab and the glyphs over the buttons.
 */
#include "artwork/Artwork.h"
#include "artwork/ArtworkPainting.h"
#include "artwork/ArtworkPalette.h"
#include "artwork/SoftShadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace disc::artwork::detail {
namespace {

// The tab behind the buttons hangs from the top edge with a rounded lower-left corner.
QPainterPath cornerTab() {
    const QRectF corner(kCornerRect);
    constexpr qreal kRadius = 11;
    constexpr qreal kBottom = 33;
    QPainterPath tab;
    tab.moveTo(corner.left() + 2, 0);
    tab.lineTo(corner.right(), 0);
    tab.lineTo(corner.right(), kBottom);
    tab.lineTo(corner.left() + 2 + kRadius, kBottom);
    // A quarter arc from 270° (the bottom) sweeping clockwise to 180° (the left) rounds the
    // lower-left corner, ending at (left + 2, 22). closeSubpath then runs straight up to the
    // start.
    tab.arcTo(QRectF(corner.left() + 2, kBottom - 2 * kRadius, 2 * kRadius, 2 * kRadius), 270, -90);
    tab.closeSubpath();
    return tab;
}

void paintButton(QPainter& painter, const QRectF& rect) {
    QPainterPath button;
    // A half-unit inset keeps the 1-wide outline, centred on this shape, inside `rect`.
    button.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QLinearGradient fill(0, rect.top(), 0, rect.bottom());
    fill.setColorAt(0, QColor(0x5C, 0x9C, 0xE2));
    fill.setColorAt(0.5, palette::kBlue);
    fill.setColorAt(1, QColor(0x1C, 0x5E, 0xA8));
    painter.fillPath(button, fill);
    painter.strokePath(button, QPen(QColor(0x00, 0x30, 0x60), 1));
    QPainterPath inner;
    // A faint white line one unit inside the border, at alpha 70, lightens the button's inner
    // edge.
    inner.addRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    painter.strokePath(inner, QPen(QColor(255, 255, 255, 70), 1));
}

} // namespace

void paintWindowButtons(QPainter& painter) {
    const QPainterPath tab = cornerTab();
    // This shadow falls down and to the left, unlike the emblem's, and uses a warm dark tint.
    drawSoftShadow(painter, tab, QPointF(-1, 2), 4, QColor(0x5A, 0x40, 0x00, 120));
    // The gradient spans 0 to 33, the same height as kBottom in cornerTab.
    QLinearGradient tabFill(0, 0, 0, 33);
    tabFill.setColorAt(0, QColor(0x1A, 0x63, 0xB0));
    tabFill.setColorAt(1, palette::kDarkBlue);
    painter.fillPath(tab, tabFill);
    painter.strokePath(tab, QPen(QColor(0x00, 0x33, 0x66), 1));

    const QRectF minimise(kMinimiseGlyphRect);
    const QRectF close(kCloseGlyphRect);
    paintButton(painter, minimise);
    paintButton(painter, close);

    // "_" sits low in its button, "×" is centred in its own.
    painter.fillRect(QRectF(minimise.left() + 4, minimise.bottom() - 4, minimise.width() - 8, 2),
                     Qt::white);
    const QPointF centre = close.center();
    // Each stroke reaches 3 units diagonally from the centre, making a 6-unit cross with rounded
    // ends.
    painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-3, -3), centre + QPointF(3, 3));
    painter.drawLine(centre + QPointF(-3, 3), centre + QPointF(3, -3));
}

} // namespace disc::artwork::detail
