/*
 * Paints one of five generated landscapes into a new RGB32 image of the given size.
 * WallpaperPicture picks the painter by kind and seeds the random source from a fixed string hash
 * plus the kind, so the same kind and size always give the same picture. Each painter works back
 * to front, sky before ground before foreground, and relies on later fills covering earlier ones.
 * The order of random draws inside a painter fixes the picture, so reordering them changes the
 * output.
 */
#include "sample-disc/generator/Wallpapers.h"

#include "sample-disc/generator/Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <iterator>

namespace disc::sample {

namespace {

void Sunset(QPainter& p, const QRectF& r, Rng& rng) {
    const qreal horizon = r.top() + r.height() * 0.58;
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizon));
    sky.setColorAt(0, QColor(0x28, 0x1a, 0x5e));
    sky.setColorAt(0.55, QColor(0xe9, 0x4e, 0x77));
    sky.setColorAt(1, QColor(0xff, 0xc1, 0x5e));
    p.fillRect(Above(r, horizon), sky);
    const QPointF sun(r.center().x(), horizon);
    // The glow fades from a partly opaque centre at the sun to fully transparent 0.6 widths away,
    // and is painted over the sky.
    QRadialGradient glow(sun, r.width() * 0.6);
    glow.setColorAt(0, QColor(255, 230, 150, 200));
    glow.setColorAt(1, QColor(255, 230, 150, 0));
    p.fillRect(Above(r, horizon), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x82));
    p.drawEllipse(sun, r.width() * 0.18, r.width() * 0.18);
    FillVertical(p, Below(r, horizon), QColor(0x8e, 0x3b, 0x6e), QColor(0x1a, 0x10, 0x3a));
    for (int k = 0; k < 18; ++k) {
        // The exponent 1.5 crowds the streaks near the horizon: k 0 sits about 0.012 of the way
        // down the water and k 17 about 0.92.
        const qreal y = horizon + (r.bottom() - horizon) * std::pow((k + 1) / 19.0, 1.5);
        // The half-width grows from 0.06 to 0.40 of the width as k rises, scaled by a random
        // factor between 0.6 and 1.2.
        const qreal half = r.width() * (0.06 + 0.02 * k) * (0.6 + rng.Unit() * 0.6);
        p.fillRect(QRectF(sun.x() - half, y, half * 2, std::max<qreal>(1, r.height() * 0.006)),
                   QColor(0xff, 0xd5, 0x80, 170));
    }
    // The pen is still off from earlier, so the palm is filled only.
    p.setBrush(QColor(0x14, 0x0c, 0x24));
    // The trunk rises along one curve to just below the crown and returns along another; drawing
    // the path fills it as a closed shape.
    QPainterPath palm(QPointF(r.left() + r.width() * 0.12, r.bottom()));
    palm.quadTo(QPointF(r.left() + r.width() * 0.16, r.top() + r.height() * 0.5),
                QPointF(r.left() + r.width() * 0.26, r.top() + r.height() * 0.3));
    palm.lineTo(r.left() + r.width() * 0.28, r.top() + r.height() * 0.31);
    palm.quadTo(QPointF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.5),
                QPointF(r.left() + r.width() * 0.17, r.bottom()));
    p.drawPath(palm);
    const QPointF crown(r.left() + r.width() * 0.27, r.top() + r.height() * 0.3);
    // Six fronds at -170, -132, -94, -56, -18 and 20 degrees, each an ellipse reaching 0.3 widths
    // out from the crown; save and restore stop the rotations from adding up.
    for (int k = 0; k < 6; ++k) {
        p.save();
        p.translate(crown);
        p.rotate(-170 + k * 38);
        p.drawEllipse(QRectF(0, -r.width() * 0.03, r.width() * 0.3, r.width() * 0.06));
        p.restore();
    }
}

void Mountains(QPainter& p, const QRectF& r, Rng& rng) {
    FillVertical(p, r, QColor(0x4f, 0xa8, 0xe8), QColor(0xe3, 0xf2, 0xfd));
    p.setPen(Qt::NoPen);
    const std::array<QColor, 3> ranges{QColor(0x90, 0xa4, 0xbe), QColor(0x5c, 0x6f, 0x8a),
                                       QColor(0x2e, 0x3d, 0x52)};
    for (size_t layer = 0; layer < ranges.size(); ++layer) {
        // The three ranges stand at 0.5, 0.62 and 0.74 of the height, each one nearer and drawn
        // over the last.
        const qreal base = r.top() + r.height() * (0.5 + 0.12 * static_cast<qreal>(layer));
        QPolygonF ridge;
        ridge << QPointF(r.left(), r.bottom());
        // The layers get 3, 4 and 5 peaks, giving 2 × peaks + 1 ridge points. Odd k rise 0.25 to
        // 0.45 of the height and even k rise 0.02 to 0.10.
        const int peaks = 3 + static_cast<int>(layer);
        for (int k = 0; k <= peaks * 2; ++k) {
            const qreal x = r.left() + r.width() * k / (peaks * 2.0);
            const qreal height =
                (k % 2 ? 0.25 + rng.Unit() * 0.2 : 0.02 + rng.Unit() * 0.08) * r.height();
            ridge << QPointF(x, base - height);
        }
        ridge << QPointF(r.right(), r.bottom());
        p.setBrush(ranges[layer]);
        p.drawPolygon(ridge);
        if (layer == 0) {
            p.setBrush(Qt::white);
            for (int k = 1; k < ridge.size() - 1; k += 2) {
                const QPointF top = ridge[k];
                p.drawPolygon(QPolygonF{top, top + QPointF(r.width() * 0.06, r.height() * 0.06),
                                        top + QPointF(-r.width() * 0.06, r.height() * 0.06)});
            }
        }
    }
    // A grass strip covers the bottom 14%, over the mountain bases.
    FillVertical(p, QRectF(r.left(), r.bottom() - r.height() * 0.14, r.width(), r.height() * 0.14),
                 QColor(0x38, 0x8e, 0x3c), QColor(0x1b, 0x5e, 0x20));
}

void NightCity(QPainter& p, const QRectF& r, Rng& rng) {
    FillVertical(p, r, QColor(0x05, 0x06, 0x20), QColor(0x3a, 0x1c, 0x5c));
    // Sixty stars are placed in the top half only.
    PaintStars(p, Above(r, r.top() + r.height() * 0.5), rng, 60);
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.15),
                  r.width() * 0.1, r.width() * 0.1);
    PaintSkyline(p, r, rng, r.height() * 0.6, QColor(0x1c, 0x1c, 0x3a),
                 QColor(0xff, 0xd5, 0x4f, 150), 0.3);
    // The second skyline is painted over the first, so it is the nearer row.
    PaintSkyline(p, r, rng, r.height() * 0.4, QColor(0x0c, 0x0c, 0x1a),
                 QColor(0xff, 0xd5, 0x4f, 230), 0.3);
}

void Meadow(QPainter& p, const QRectF& r, Rng& rng) {
    const qreal horizon = r.top() + r.height() * 0.45;
    FillVertical(p, Above(r, horizon), QColor(0x29, 0x79, 0xff), QColor(0xb3, 0xe5, 0xfc));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    // Three clouds, each made of two overlapping ellipses, placed between 8% and 28% down.
    for (int i = 0; i < 3; ++i) {
        const QPointF c(r.left() + rng.Unit() * r.width(),
                        r.top() + r.height() * (0.08 + rng.Unit() * 0.2));
        p.drawEllipse(c, r.width() * 0.14, r.width() * 0.06);
        p.drawEllipse(c + QPointF(r.width() * 0.07, -r.width() * 0.04), r.width() * 0.09,
                      r.width() * 0.06);
    }
    FillVertical(p, Below(r, horizon), QColor(0x9c, 0xcc, 0x65), QColor(0x33, 0x69, 0x1e));
    const std::array<QColor, 4> petals{QColor(0xff, 0xeb, 0x3b), Qt::white,
                                       QColor(0xf4, 0x8f, 0xb1), QColor(0xff, 0x70, 0x43)};
    for (int i = 0; i < 70; ++i) {
        const qreal depth = rng.Unit();
        const QPointF c(r.left() + rng.Unit() * r.width(),
                        horizon + (r.bottom() - horizon) * depth);
        // Depth sets both height and size, so lower flowers are larger: s grows from 0.8 at the
        // horizon to 0.8 + 0.025 × width at the bottom, which is 6.8 for a width of 240.
        const qreal s = 0.8 + depth * r.width() * 0.025;
        p.setBrush(petals[static_cast<size_t>(rng.Range(0, 3))]);
        for (int k = 0; k < 5; ++k) {
            // Five petals spaced 72 degrees apart around the centre.
            const qreal a = k * 2 * M_PI / 5;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * s, s * 0.7, s * 0.7);
        }
        // The centre is painted after the petals and covers their inner ends.
        p.setBrush(QColor(0xff, 0xa0, 0x00));
        p.drawEllipse(c, s * 0.5, s * 0.5);
    }
}

void Waves(QPainter& p, const QRectF& r, Rng& rng) {
    FillVertical(p, r, QColor(0x00, 0x1f, 0x54), QColor(0x00, 0x96, 0x88));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 7; ++k) {
        QPainterPath wave(QPointF(r.left(), r.bottom()));
        // Seven bands start at 0.2 of the height and step 0.11 down each time, ending at 0.86.
        const qreal base = r.top() + r.height() * (0.2 + k * 0.11);
        const qreal amp = r.height() * (0.03 + rng.Unit() * 0.04);
        const qreal phase = rng.Unit() * 6.28;
        // There are 41 samples across; at 0.35 radians a step, the 40 steps span 14 radians, a
        // little over two cycles.
        for (int s = 0; s <= 40; ++s) {
            const qreal x = r.left() + r.width() * s / 40.0;
            wave.lineTo(x, base + amp * std::sin(phase + s * 0.35));
        }
        wave.lineTo(r.right(), r.bottom());
        wave.closeSubpath();
        QLinearGradient g(QPointF(0, base - amp), QPointF(0, r.bottom()));
        // The hue steps 12 per band, and the bands are partly transparent so overlapping waves
        // blend.
        g.setColorAt(0, QColor::fromHsv((170 + k * 12) % 360, 200, 230, 110));
        g.setColorAt(1, QColor::fromHsv((200 + k * 12) % 360, 255, 120, 60));
        p.setBrush(g);
        p.drawPath(wave);
    }
}

} // namespace

QImage WallpaperPicture(int kind, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // The image is filled black before painting so any pixel a painter leaves untouched has a
    // defined colour.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    Rng rng(Fnv1a("wallpaper") + static_cast<uint32_t>(kind));
    // By kind; any other number draws the last.
    using Painter = void (*)(QPainter&, const QRectF&, Rng&);
    constexpr Painter kPainters[] = {Sunset, Mountains, NightCity, Meadow, Waves};
    constexpr int kLast = static_cast<int>(std::size(kPainters)) - 1;
    // Because the check is kind < kLast, kinds 0 to 3 pick their own painter, while 4 and every
    // value outside the table (7, -1) draw Waves.
    kPainters[kind >= 0 && kind < kLast ? kind : kLast](p, r, rng);
    // Painting is ended before the image is returned.
    p.end();
    return image;
}

} // namespace disc::sample
