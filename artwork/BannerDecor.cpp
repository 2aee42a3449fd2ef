/*
 * Paints the banner's ornaments in banner coordinates: faint rays from a point behind the phones,
 * two translucent wave bands, two tilted phones, four music notes and four twinkles. Each piece is
 * built as a QPainterPath in its own coordinates and placed by the painter's transform or by a
 * QTransform. Phones and notes get their soft shadow before their fill, so the fill covers it.
 * paintBannerDecor fixes the back-to-front order. Each helper that changes the clip, transform,
 * pen or brush wraps that change in save and restore.
 */
#include "artwork/ArtworkPainting.h"
#include "artwork/ArtworkPalette.h"
#include "artwork/SoftShadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace disc::artwork::detail {
namespace {

// The banner's extent. Its bottom() is 112, so the wave bands reach down to that row and the rays
// are clipped to it.
constexpr QRectF kBanner(0, 0, 800, 112);
constexpr QPointF kSunCentre(105, 52);

void paintSunRays(QPainter& painter) {
    constexpr int kRays = 20;
    QPainterPath rays;
    // Each of the 20 wedges starts at a multiple of 18 degrees and spans 9, so lit and unlit
    // sectors alternate. The 700-pixel radius reaches past every banner corner, and the clip trims
    // the rest.
    for (int i = 0; i < kRays; ++i) {
        const qreal from = 360.0 * i / kRays;
        // moveTo the centre, then arcTo adds a line out to the arc's start, and closeSubpath
        // returns to the centre, which makes a pie wedge.
        rays.moveTo(kSunCentre);
        rays.arcTo(QRectF(kSunCentre - QPointF(700, 700), QSizeF(1400, 1400)), from,
                   360.0 / kRays / 2);
        rays.closeSubpath();
    }
    painter.save();
    painter.setClipRect(kBanner);
    // Alpha falls from 70 at the sun to 0 at 420 pixels, so the rays fade out toward the banner's
    // right side.
    QRadialGradient fade(kSunCentre, 420);
    fade.setColorAt(0, QColor(255, 255, 255, 70));
    fade.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(rays, fade);
    painter.restore();
}

// Fills from a sine curve down to the banner's bottom edge, sampled every 4 pixels so x lands
// exactly on 800. For example, baseY 78 with amplitude 7 keeps the curve between y 71 and 85.
QPainterPath sineBand(qreal baseY, qreal amplitude, qreal wavelength, qreal phase) {
    QPainterPath band;
    auto y = [&](qreal x) {
        return baseY + amplitude * std::sin(2 * std::numbers::pi * x / wavelength + phase);
    };
    band.moveTo(0, y(0));
    for (qreal x = 4; x <= kBanner.width(); x += 4)
        band.lineTo(x, y(x));
    band.lineTo(kBanner.width(), kBanner.bottom());
    band.lineTo(0, kBanner.bottom());
    band.closeSubpath();
    return band;
}

// Two slow translucent waves behind everything, like sound spreading from the phones.
void paintWaves(QPainter& painter) {
    // The orange band is filled second, so it lies over the white one wherever they overlap.
    painter.fillPath(sineBand(78, 7, 520, 0.8), QColor(255, 255, 255, 46));
    painter.fillPath(sineBand(88, 6, 380, 2.4), QColor(0xF0, 0xA8, 0x00, 60));
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    // The radius is in absolute pixels, which is addRoundedRect's default mode.
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A candy-bar phone of the time, `size` tall and wide, tilted by `angle` degrees.
void paintPhone(QPainter& painter, QPointF centre, QSizeF size, qreal angle) {
    // Translating and then rotating turns the phone about its own centre, so all coordinates below
    // are centred on the origin.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);

    const QRectF body(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    // For a 40-pixel-wide phone the corner radius is 8.8.
    const qreal radius = size.width() * 0.22;
    const QPainterPath bodyPath = roundedRect(body, radius);
    // The shadow is drawn before the shell so the shell covers all of it but the offset fringe.
    drawSoftShadow(painter, bodyPath, QPointF(3, 4), 6, QColor(0x5A, 0x40, 0x00, 120));

    QLinearGradient shell(body.topLeft(), body.topRight());
    shell.setColorAt(0, QColor(0x4A, 0x8C, 0xD8));
    shell.setColorAt(0.35, palette::kBlue);
    shell.setColorAt(1, palette::kDarkBlue);
    painter.fillPath(bodyPath, shell);
    painter.strokePath(bodyPath, QPen(QColor(0x00, 0x33, 0x66), 1.2));
    // Rim light on the left side of the shell.
    painter.strokePath(roundedRect(body.adjusted(1.6, 1.6, -1.6, -1.6), radius - 1.5),
                       QPen(QColor(255, 255, 255, 70), 1));

    const qreal w = size.width();
    const qreal h = size.height();
    // Earpiece.
    painter.fillPath(roundedRect(QRectF(-w * 0.16, body.top() + h * 0.055, w * 0.32, 2.2), 1.1),
                     QColor(0x00, 0x2A, 0x55));

    // Screen with a glossy diagonal reflection.
    const QRectF screen(body.left() + w * 0.14, body.top() + h * 0.12, w * 0.72, h * 0.36);
    // For the 40 × 80 phone the screen runs from (-14.4, -30.4) to (14.4, -1.6).
    const QPainterPath screenPath = roundedRect(screen, 2.5);
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0, QColor(0xE4, 0xF5, 0xFF));
    glass.setColorAt(0.5, QColor(0x8C, 0xCB, 0xF5));
    glass.setColorAt(1, QColor(0x3A, 0x86, 0xD2));
    painter.fillPath(screenPath, glass);
    painter.strokePath(screenPath, QPen(QColor(0x00, 0x2E, 0x5C), 1));
    QPainterPath glare;
    glare.moveTo(screen.topLeft());
    glare.lineTo(screen.left() + screen.width() * 0.75, screen.top());
    glare.lineTo(screen.left(), screen.top() + screen.height() * 0.7);
    glare.closeSubpath();
    // The inner save and restore drops the screen clip again before the signal bars and keys are
    // painted.
    painter.save();
    painter.setClipPath(screenPath);
    painter.fillPath(glare, QColor(255, 255, 255, 90));
    painter.restore();
    // Signal bars on the screen.
    for (int i = 0; i < 4; ++i) {
        // Bar heights are 1.5, 2.9, 4.3 and 5.7, and each bar ends at screen.top() + 9, so the
        // bars share a baseline and rise from left to right.
        const qreal barHeight = 1.5 + i * 1.4;
        painter.fillRect(
            QRectF(screen.left() + 3 + i * 2.6, screen.top() + 3 + 6 - barHeight, 1.6, barHeight),
            QColor(0x00, 0x49, 0x8E, 170));
    }

    // Navigation key in the disc's yellow.
    const QRectF navKey(-w * 0.17, screen.bottom() + h * 0.045, w * 0.34, h * 0.085);
    QLinearGradient navFill(navKey.topLeft(), navKey.bottomLeft());
    navFill.setColorAt(0, QColor(0xFF, 0xE4, 0x6A));
    navFill.setColorAt(1, palette::kYellowDeep);
    // This pen and brush stay set until the keypad switches to NoPen, and the final restore undoes
    // both.
    painter.setPen(QPen(QColor(0x00, 0x2E, 0x5C), 0.8));
    painter.setBrush(navFill);
    painter.drawEllipse(navKey);

    // Keypad: three columns by four rows.
    const qreal keyTop = navKey.bottom() + h * 0.04;
    const qreal keyW = w * 0.2;
    // The four rows share the space from the navigation key down to 6% above the body's bottom,
    // each row taking its height plus a 1.4 gap. For the 40 × 80 phone, keyTop is 12 and keyH is
    // 4.4.
    const qreal keyH = (body.bottom() - h * 0.06 - keyTop) / 4 - 1.4;
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Columns start at -0.34w and step by 0.25w. For w = 40 they begin at -13.6, -3.6 and
            // 6.4, each 8 wide.
            const QRectF key(-w * 0.34 + col * w * 0.25, keyTop + row * (keyH + 1.4), keyW, keyH);
            QLinearGradient keyFill(key.topLeft(), key.bottomLeft());
            keyFill.setColorAt(0, QColor(255, 255, 255, 230));
            keyFill.setColorAt(1, QColor(0xC8, 0xDE, 0xF4, 230));
            painter.setBrush(keyFill);
            painter.drawRoundedRect(key, keyH * 0.45, keyH * 0.45);
        }
    }
    painter.restore();
}

// A pair of beamed quavers; `scale` 1 is about 20 × 26 pixels.
QPainterPath beamedQuavers() {
    QPainterPath notes;
    // WindingFill makes the overlapping heads, stems and beam fill as one solid shape instead of
    // leaving holes where they cross.
    notes.setFillRule(Qt::WindingFill);
    QTransform tilt;
    tilt.rotate(-22);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 4.6, 3.3);
    // Only the head is tilted by -22 degrees; the stems stay upright.
    head = tilt.map(head);
    notes.addPath(head);
    // The second head sits 15 right and 3 up, at the foot of the second stem, which runs from y
    // -25 to -3.
    notes.addPath(head.translated(15, -3));
    notes.addRect(QRectF(3.0, -22, 1.7, 22));
    notes.addRect(QRectF(18.0, -25, 1.7, 22));
    QPainterPath beam;
    // The beam is a parallelogram from the first stem's top (-22) to the second's (-25), 4.4 deep
    // at both ends.
    beam.moveTo(3.0, -22);
    beam.lineTo(19.7, -25);
    beam.lineTo(19.7, -20.6);
    beam.lineTo(3.0, -17.6);
    beam.closeSubpath();
    notes.addPath(beam);
    return notes;
}

// A single quaver with its flag.
QPainterPath quaver() {
    QPainterPath note;
    note.setFillRule(Qt::WindingFill);
    QTransform tilt;
    tilt.rotate(-22);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 4.6, 3.3);
    note.addPath(tilt.map(head));
    note.addRect(QRectF(3.0, -22, 1.7, 22));
    QPainterPath flag;
    flag.moveTo(4.7, -22);
    // The flag leaves the stem's top, bulges right to end at (10.5, -6), then curves back to meet
    // the stem at y -15.5.
    flag.cubicTo(5.5, -16, 12.5, -14, 10.5, -6);
    flag.cubicTo(10.8, -12, 7, -14.5, 4.7, -15.5);
    flag.closeSubpath();
    note.addPath(flag);
    return note;
}

void paintNote(QPainter& painter, const QPainterPath& note, QPointF at, qreal scale, qreal angle,
               const QColor& colour) {
    // QTransform composes these so that a point is scaled first, then rotated, then moved. The
    // note's origin, which is the first head's centre, therefore lands on `at`.
    QTransform place;
    place.translate(at.x(), at.y());
    place.rotate(angle);
    place.scale(scale, scale);
    const QPainterPath placed = place.map(note);
    drawSoftShadow(painter, placed, QPointF(1.5, 2), 3, QColor(0x5A, 0x40, 0x00, 90));
    painter.fillPath(placed, colour);
    painter.strokePath(placed, QPen(QColor(255, 255, 255, 120), 0.8));
}

// A four-pointed twinkle.
void paintSparkle(QPainter& painter, QPointF centre, qreal radius, int alpha) {
    QPainterPath star;
    // Each side curves toward a control point offset by waist on both axes from the centre, which
    // pinches the star. A radius of 7 gives a waist of 1.26.
    const qreal waist = radius * 0.18;
    star.moveTo(centre + QPointF(0, -radius));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
    painter.fillPath(star, QColor(255, 255, 255, alpha));
}

} // namespace

void paintBannerDecor(QPainter& painter) {
    // Rays and waves go first so everything after lies over them. The sparkles are painted last
    // and lie on top.
    paintSunRays(painter);
    paintWaves(painter);

    paintPhone(painter, QPointF(74, 55), QSizeF(40, 80), -14);
    paintPhone(painter, QPointF(124, 58), QSizeF(36, 72), 11);

    paintNote(painter, beamedQuavers(), QPointF(20, 84), 0.9, -8, palette::kDarkBlue);
    paintNote(painter, quaver(), QPointF(160, 34), 0.85, 12, palette::kBlue);
    paintNote(painter, quaver(), QPointF(712, 92), 0.8, 10, palette::kBlue);
    paintNote(painter, beamedQuavers(), QPointF(728, 66), 0.75, -10, palette::kDarkBlue);

    paintSparkle(painter, QPointF(36, 18), 7, 230);
    paintSparkle(painter, QPointF(160, 74), 5, 200);
    paintSparkle(painter, QPointF(176, 14), 4.5, 210);
    paintSparkle(painter, QPointF(766, 50), 5, 200);
}

} // namespace disc::artwork::detail
