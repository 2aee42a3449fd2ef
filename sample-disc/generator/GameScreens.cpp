// Action and adventure game screens.

#include "ScreenScenes.h"
#include "TileBoards.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace disc::sample::scenes {

namespace {

void Stars(QPainter& p, const QRectF& r, Rng& rng, int count) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
        const qreal size = 0.4 + rng.Unit() * std::max<qreal>(0.8, r.width() / 120);
        p.setBrush(QColor(255, 255, 255, 110 + rng.Range(0, 145)));
        p.drawEllipse(at, size, size);
    }
    p.restore();
}

// A small standing figure: head, body, legs; `h` is its height.
void Figure(QPainter& p, QPointF feet, qreal h, const QColor& body, const QColor& head) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(feet.x() - h * 0.17, feet.y() - h * 0.72, h * 0.34, h * 0.4), h * 0.08,
                      h * 0.08);
    p.drawRect(QRectF(feet.x() - h * 0.15, feet.y() - h * 0.34, h * 0.11, h * 0.34));
    p.drawRect(QRectF(feet.x() + h * 0.04, feet.y() - h * 0.34, h * 0.11, h * 0.34));
    p.setBrush(head);
    p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.85), h * 0.15, h * 0.15);
    p.restore();
}

// Buildings along the bottom of `r` up to `maxHeight`, with lit windows.
void Skyline(QPainter& p, const QRectF& r, Rng& rng, qreal maxHeight, const QColor& wall,
             const QColor& light, qreal lit) {
    p.save();
    p.setPen(Qt::NoPen);
    qreal x = r.left() - rng.Unit() * r.width() * 0.05;
    while (x < r.right()) {
        const qreal w = r.width() * (0.1 + rng.Unit() * 0.12);
        const qreal h = maxHeight * (0.45 + rng.Unit() * 0.55);
        const QRectF b(x, r.bottom() - h, w, h);
        p.setBrush(wall);
        p.drawRect(b);
        const qreal win = std::max<qreal>(1, w / 7);
        for (qreal wy = b.top() + win; wy < b.bottom() - win * 2; wy += win * 2) {
            for (qreal wx = b.left() + win; wx < b.right() - win; wx += win * 2) {
                if (rng.Chance(lit))
                    p.fillRect(QRectF(wx, wy, win, win), light);
            }
        }
        x += w + r.width() * 0.01;
    }
    p.restore();
}

void RearViewCar(QPainter& p, QPointF centre, qreal w, const QColor& color, bool lightsOn) {
    const qreal h = w * 0.55;
    const QRectF body(centre.x() - w / 2, centre.y() - h / 2, w, h);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(body.left() - w * 0.02, body.bottom() - h * 0.25, w * 0.2, h * 0.3));
    p.drawRect(QRectF(body.right() - w * 0.18, body.bottom() - h * 0.25, w * 0.2, h * 0.3));
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, color.lighter(140));
    g.setColorAt(1, color.darker(130));
    p.setBrush(g);
    p.drawRoundedRect(body, w * 0.12, w * 0.12);
    p.setBrush(QColor(40, 60, 80));
    p.drawRoundedRect(QRectF(body.left() + w * 0.16, body.top() + h * 0.1, w * 0.68, h * 0.32),
                      w * 0.05, w * 0.05);
    p.setBrush(lightsOn ? QColor(255, 60, 40) : QColor(190, 30, 30));
    p.drawRect(QRectF(body.left() + w * 0.05, body.top() + h * 0.55, w * 0.18, h * 0.14));
    p.drawRect(QRectF(body.right() - w * 0.23, body.top() + h * 0.55, w * 0.18, h * 0.14));
    p.restore();
}

void TopDownPlane(QPainter& p, QPointF c, qreal s, const QColor& color, bool up) {
    const qreal d = up ? 1 : -1;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(c.x() - s * 0.09, c.y() - s * 0.5, s * 0.18, s), s * 0.08, s * 0.08);
    p.drawRoundedRect(QRectF(c.x() - s * 0.5, c.y() - d * s * 0.12 - s * 0.09, s, s * 0.18),
                      s * 0.06, s * 0.06);
    p.drawRect(QRectF(c.x() - s * 0.2, c.y() + d * s * 0.36 - s * 0.05, s * 0.4, s * 0.1));
    p.setBrush(color.lighter(160));
    p.drawEllipse(QPointF(c.x(), c.y() - d * s * 0.2), s * 0.06, s * 0.1);
    p.restore();
}

// An invader from the top row and one from the rows below.
constexpr TileLook kRedPixel[] = {{'x', Look::Fill, 0xffff5252}};
constexpr TileLook kGreenPixel[] = {{'x', Look::Fill, 0xff69f0ae}};
constexpr const char* kInvader = "..x.....x..|...x...x...|..xxxxxxx..|.xx.xxx.xx.|xxxxxxxxxxx|"
                                 "x.xxxxxxx.x|x.x.....x.x|...xx.xx...";
constexpr Board kRedInvader{kInvader, kRedPixel};
constexpr Board kGreenInvader{kInvader, kGreenPixel};

} // namespace

void Bricks(QPainter& p, const QRectF& r, Rng& rng, int) {
    static const std::array<QColor, 6> kRows{QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00),
                                             QColor(0xfd, 0xd8, 0x35), QColor(0x43, 0xa0, 0x47),
                                             QColor(0x00, 0xac, 0xc1), QColor(0x8e, 0x24, 0xaa)};
    FillVertical(p, r, QColor(0x1a, 0x23, 0x7e), QColor(0x02, 0x02, 0x10));
    const int cols = 8;
    const qreal w = r.width() / cols;
    const qreal h = std::max<qreal>(2, r.height() * 0.05);
    for (int row = 0; row < 6; ++row) {
        for (int c = 0; c < cols; ++c) {
            if (row > 2 && rng.Chance(0.25))
                continue;
            PaintBevel(
                p,
                QRectF(r.left() + c * w + 0.5, r.top() + r.height() * 0.12 + row * h, w - 1, h - 1),
                kRows[static_cast<size_t>(row)]);
        }
    }
    const QRectF paddle(r.left() + r.width() * 0.38, r.bottom() - r.height() * 0.09, w * 1.8, h);
    QLinearGradient g(paddle.topLeft(), paddle.bottomLeft());
    g.setColorAt(0, QColor(0xee, 0xee, 0xee));
    g.setColorAt(1, QColor(0x70, 0x78, 0x90));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(paddle, h / 2, h / 2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.58, r.top() + r.height() * 0.66), h * 0.45,
                  h * 0.45);
}

void Racing(QPainter& p, const QRectF& r, Rng& rng, int variant) {
    const bool night = variant == 1;
    const qreal horizon = r.top() + r.height() * 0.38;
    const QRectF sky(r.left(), r.top(), r.width(), horizon - r.top());
    const QRectF ground(r.left(), horizon, r.width(), r.bottom() - horizon);
    if (night) {
        FillVertical(p, sky, QColor(0x05, 0x08, 0x25), QColor(0x2a, 0x22, 0x50));
        Stars(p, sky, rng, 25);
        Skyline(p, sky, rng, sky.height() * 0.6, QColor(0x10, 0x10, 0x20), QColor(255, 214, 90),
                0.35);
        p.fillRect(ground, QColor(0x0d, 0x16, 0x12));
    } else {
        FillVertical(p, sky, QColor(0x4f, 0xb8, 0xf0), QColor(0xd8, 0xf1, 0xff));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x66, 0xbb, 0x6a));
        p.drawEllipse(QPointF(r.left() + r.width() * 0.2, horizon), r.width() * 0.35,
                      sky.height() * 0.35);
        p.drawEllipse(QPointF(r.left() + r.width() * 0.85, horizon), r.width() * 0.3,
                      sky.height() * 0.45);
        p.fillRect(ground, QColor(0x43, 0xa0, 0x47));
    }
    const qreal cx = r.center().x();
    const auto edge = [&](qreal t, qreal side) {
        // t: 0 at the horizon, 1 at the bottom; the road widens with t squared.
        const qreal y = horizon + ground.height() * t;
        return QPointF(cx + side * (r.width() * 0.03 + r.width() * 0.6 * t), y);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(night ? QColor(0x2a, 0x2a, 0x2e) : QColor(0x60, 0x60, 0x66));
    p.drawPolygon(QPolygonF{edge(0, -1), edge(0, 1), edge(1, 1), edge(1, -1)});
    for (int k = 0; k < 10; ++k) {
        const qreal t0 = std::pow(k / 10.0, 1.6), t1 = std::pow((k + 0.5) / 10.0, 1.6);
        const qreal half0 = r.width() * 0.004 * (1 + t0 * 5),
                    half1 = r.width() * 0.004 * (1 + t1 * 5);
        const QPointF a = edge(t0, 0), b = edge(t1, 0);
        p.setBrush(night ? QColor(0xcf, 0xcf, 0x90) : Qt::white);
        p.drawPolygon(QPolygonF{{a.x() - half0, a.y()},
                                {a.x() + half0, a.y()},
                                {b.x() + half1, b.y()},
                                {b.x() - half1, b.y()}});
        for (const qreal side : {-1.0, 1.0}) {
            p.setBrush(QColor(0xd3, 0x2f, 0x2f));
            p.drawPolygon(QPolygonF{edge(t0, side), edge(t1, side), edge(t1, side * 1.06),
                                    edge(t0, side * 1.06)});
        }
    }
    if (night) {
        p.setBrush(QColor(255, 240, 170, 70));
        const QPointF car(cx, r.bottom() - r.height() * 0.12);
        p.drawPolygon(QPolygonF{{car.x() - r.width() * 0.12, car.y()},
                                {car.x() + r.width() * 0.12, car.y()},
                                {cx + r.width() * 0.2, horizon + ground.height() * 0.2},
                                {cx - r.width() * 0.2, horizon + ground.height() * 0.2}});
    }
    RearViewCar(p, edge(0.35, 0.35), r.width() * 0.16, QColor(0x1e, 0x88, 0xe5), night);
    RearViewCar(p, QPointF(cx - r.width() * 0.05, r.bottom() - r.height() * 0.12), r.width() * 0.38,
                QColor(0xe5, 0x39, 0x35), night);
    p.setFont(PixelFont(std::max<qreal>(5, r.height() * 0.065), true));
    p.setPen(night ? QColor(0x80, 0xff, 0xff) : QColor(0x10, 0x10, 0x10));
    p.drawText(r.adjusted(r.width() * 0.04, r.height() * 0.02, -r.width() * 0.04, 0),
               Qt::AlignRight | Qt::AlignTop, QStringLiteral("2/6"));
    p.drawText(r.adjusted(r.width() * 0.04, 0, 0, -r.height() * 0.01),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("186"));
}

void Space(QPainter& p, const QRectF& r, Rng& rng, int variant) {
    FillVertical(p, r, QColor(0x00, 0x00, 0x10), QColor(0x14, 0x08, 0x40));
    Stars(p, r, rng, 45);
    p.setPen(Qt::NoPen);
    if (variant == 1) {
        // A floor grid running to the horizon, with saucers above it.
        const qreal horizon = r.top() + r.height() * 0.55;
        p.fillRect(Below(r, horizon), QColor(0x12, 0x00, 0x25));
        p.setPen(QPen(QColor(0xff, 0x40, 0xff, 180), std::max<qreal>(0.8, r.width() / 200)));
        for (int k = 1; k <= 8; ++k) {
            const qreal y = horizon + (r.bottom() - horizon) * std::pow(k / 8.0, 2);
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
        for (int k = -6; k <= 6; ++k)
            p.drawLine(QPointF(r.center().x(), horizon),
                       QPointF(r.center().x() + k * r.width() * 0.25, r.bottom()));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            const qreal s = r.width() * (0.1 + 0.06 * i);
            const QPointF c(r.left() + r.width() * (0.2 + 0.2 * i + rng.Unit() * 0.05),
                            r.top() + r.height() * (0.15 + 0.1 * i));
            p.setBrush(QColor(0x80, 0xde, 0xea, 200));
            p.drawEllipse(QPointF(c.x(), c.y() - s * 0.12), s * 0.22, s * 0.18);
            QLinearGradient g(c - QPointF(0, s * 0.1), c + QPointF(0, s * 0.1));
            g.setColorAt(0, QColor(0xcf, 0xd8, 0xdc));
            g.setColorAt(1, QColor(0x45, 0x5a, 0x64));
            p.setBrush(g);
            p.drawEllipse(c, s * 0.5, s * 0.13);
        }
        p.setPen(QPen(QColor(0x76, 0xff, 0x03), std::max<qreal>(1, r.width() / 80)));
        p.setBrush(Qt::NoBrush);
        const QPointF aim(r.center().x(), r.top() + r.height() * 0.4);
        p.drawEllipse(aim, r.width() * 0.08, r.width() * 0.08);
        p.drawLine(aim - QPointF(r.width() * 0.13, 0), aim + QPointF(r.width() * 0.13, 0));
        p.drawLine(aim - QPointF(0, r.width() * 0.13), aim + QPointF(0, r.width() * 0.13));
        return;
    }
    QRadialGradient planet(QPointF(r.left() + r.width() * 0.76, r.top() + r.height() * 0.17),
                           r.width() * 0.2);
    planet.setColorAt(0, QColor(0xff, 0xcc, 0x80));
    planet.setColorAt(1, QColor(0x8d, 0x3a, 0x10));
    p.setBrush(planet);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.2), r.width() * 0.16,
                  r.width() * 0.16);
    const qreal s = r.width() / 12;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 5; ++c)
            PaintBoard(p,
                       QRectF(r.left() + r.width() * 0.1 + c * s * 1.8 - s * 0.15,
                              r.top() + r.height() * 0.3 + row * s * 1.4, s * 1.3, s),
                       row == 0 ? kRedInvader : kGreenInvader);
    }
    const QPointF ship(r.center().x(), r.bottom() - r.height() * 0.1);
    p.setBrush(QColor(0xff, 0x98, 0x00));
    p.drawEllipse(QPointF(ship.x(), ship.y() + s * 0.9), s * 0.25, s * 0.5);
    p.setBrush(QColor(0x4f, 0xc3, 0xf7));
    p.drawPolygon(QPolygonF{{ship.x(), ship.y() - s * 1.2},
                            {ship.x() + s * 1.1, ship.y() + s * 0.7},
                            {ship.x(), ship.y() + s * 0.35},
                            {ship.x() - s * 1.1, ship.y() + s * 0.7}});
    p.setBrush(QColor(0xff, 0xeb, 0x3b));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(ship.x() - s * 0.07, ship.y() - s * (2.2 + i * 1.6), s * 0.14, s * 0.7));
}

void Air(QPainter& p, const QRectF& r, Rng& rng, int) {
    FillVertical(p, r, QColor(0x19, 0x76, 0xd2), QColor(0x0d, 0x47, 0xa1));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        const QPointF c(r.left() + r.width() * (0.25 + 0.5 * i),
                        r.top() + r.height() * (0.3 + 0.35 * i));
        p.setBrush(QColor(0xff, 0xe0, 0x82));
        p.drawEllipse(c, r.width() * 0.2, r.height() * 0.09);
        p.setBrush(QColor(0x38, 0x8e, 0x3c));
        p.drawEllipse(c, r.width() * 0.17, r.height() * 0.07);
    }
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max<qreal>(0.7, r.width() / 150)));
    for (int i = 0; i < 18; ++i) {
        const QPointF a(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
        p.drawLine(a, a + QPointF(r.width() * 0.04, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 3; ++i) {
        const QPointF c(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
        p.drawEllipse(c, r.width() * 0.14, r.width() * 0.06);
        p.drawEllipse(c + QPointF(r.width() * 0.08, -r.width() * 0.03), r.width() * 0.09,
                      r.width() * 0.06);
    }
    const qreal s = r.width() * 0.16;
    for (int i = 0; i < 3; ++i)
        TopDownPlane(p,
                     QPointF(r.left() + r.width() * (0.25 + 0.25 * i),
                             r.top() + r.height() * (0.15 + (i % 2) * 0.08)),
                     s * 0.8, QColor(0x55, 0x8b, 0x2f), false);
    TopDownPlane(p, QPointF(r.center().x(), r.bottom() - r.height() * 0.15), s * 1.2,
                 QColor(0xb0, 0xbe, 0xc5), true);
    p.setBrush(QColor(0xff, 0xeb, 0x3b));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(r.center().x(), r.bottom() - r.height() * (0.32 + 0.09 * i)),
                      s * 0.06, s * 0.12);
}

void Island(QPainter& p, const QRectF& r, Rng& rng, int) {
    const qreal horizon = r.top() + r.height() * 0.35;
    FillVertical(p, Above(r, horizon), QColor(0x4f, 0xc3, 0xf7), QColor(0xe1, 0xf5, 0xfe));
    FillVertical(p, Below(r, horizon), QColor(0x02, 0x88, 0xd1), QColor(0x01, 0x3a, 0x7a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xee, 0x58));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.82, r.top() + r.height() * 0.12),
                  r.width() * 0.08, r.width() * 0.08);
    p.setPen(QPen(QColor(255, 255, 255, 120), std::max<qreal>(0.7, r.width() / 160)));
    for (int i = 0; i < 14; ++i) {
        const QPointF a(r.left() + rng.Unit() * r.width(),
                        horizon + rng.Unit() * (r.bottom() - horizon));
        p.drawLine(a, a + QPointF(r.width() * 0.05, 0));
    }
    p.setPen(Qt::NoPen);
    const QPointF island(r.left() + r.width() * 0.32, r.top() + r.height() * 0.68);
    p.setBrush(QColor(0xff, 0xe0, 0x82));
    p.drawEllipse(island, r.width() * 0.27, r.height() * 0.08);
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), std::max<qreal>(1.5, r.width() * 0.025), Qt::SolidLine,
                  Qt::RoundCap));
    QPainterPath trunk(island);
    trunk.quadTo(island + QPointF(r.width() * 0.02, -r.height() * 0.15),
                 island + QPointF(r.width() * 0.08, -r.height() * 0.26));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    const QPointF top = island + QPointF(r.width() * 0.08, -r.height() * 0.26);
    for (int k = 0; k < 5; ++k) {
        p.save();
        p.translate(top);
        p.rotate(-150 + k * 55);
        p.drawEllipse(QRectF(0, -r.width() * 0.025, r.width() * 0.16, r.width() * 0.05));
        p.restore();
    }
    p.setBrush(QColor(0x79, 0x55, 0x48));
    p.drawRect(QRectF(island.x() - r.width() * 0.16, island.y() - r.height() * 0.04,
                      r.width() * 0.1, r.height() * 0.045));
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawRect(QRectF(island.x() - r.width() * 0.16, island.y() - r.height() * 0.025,
                      r.width() * 0.1, r.height() * 0.01));

    const QPointF ship(r.left() + r.width() * 0.75, horizon + r.height() * 0.14);
    const qreal s = r.width() * 0.3;
    p.setBrush(QColor(0x4e, 0x34, 0x2e));
    p.drawPolygon(QPolygonF{{ship.x() - s * 0.5, ship.y()},
                            {ship.x() + s * 0.5, ship.y()},
                            {ship.x() + s * 0.35, ship.y() + s * 0.2},
                            {ship.x() - s * 0.38, ship.y() + s * 0.2}});
    p.fillRect(QRectF(ship.x() - s * 0.02, ship.y() - s * 0.75, s * 0.04, s * 0.75),
               QColor(0x3e, 0x27, 0x23));
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawRect(QRectF(ship.x() - s * 0.3, ship.y() - s * 0.68, s * 0.6, s * 0.28));
    p.drawRect(QRectF(ship.x() - s * 0.25, ship.y() - s * 0.36, s * 0.5, s * 0.28));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(ship.x(), ship.y() - s * 0.54), s * 0.06, s * 0.06);
}

void Platform(QPainter& p, const QRectF& r, Rng&, int variant) {
    const qreal tile = r.width() / 10;
    const qreal groundTop = r.bottom() - tile * 1.4;
    p.setPen(Qt::NoPen);
    if (variant == 1) {
        // A kitchen: tiled wall, wooden floor and shelves, cheese, a mouse and a cat.
        for (int y = 0; y * tile < r.height(); ++y) {
            for (int x = 0; x < 10; ++x)
                p.fillRect(
                    QRectF(r.left() + x * tile, r.top() + y * tile, tile, tile).intersected(r),
                    (x + y) % 2 ? QColor(0xe3, 0xf2, 0xfd) : QColor(0xbb, 0xde, 0xfb));
        }
        p.fillRect(Below(r, groundTop), QColor(0x8d, 0x6e, 0x63));
        for (const auto& [x, y, w] :
             std::array<std::array<qreal, 3>, 2>{{{0.05, 0.45, 0.4}, {0.55, 0.3, 0.4}}})
            PaintBevel(p,
                       QRectF(r.left() + r.width() * x, r.top() + r.height() * y, r.width() * w,
                              tile * 0.45),
                       QColor(0xa1, 0x88, 0x7f));
        p.setBrush(QColor(0xff, 0xd5, 0x4f));
        for (const auto& [x, y] :
             std::array<std::pair<qreal, qreal>, 3>{{{0.15, 0.45}, {0.7, 0.3}, {0.85, 0.3}}}) {
            const QPointF b(r.left() + r.width() * x, r.top() + r.height() * y);
            p.drawPolygon(
                QPolygonF{b, b + QPointF(tile * 0.9, 0), b + QPointF(tile * 0.9, -tile * 0.55)});
        }
        const QPointF mouse(r.left() + r.width() * 0.3, groundTop);
        p.setBrush(QColor(0x9e, 0x9e, 0x9e));
        p.drawEllipse(QPointF(mouse.x(), mouse.y() - tile * 0.3), tile * 0.45, tile * 0.3);
        p.drawEllipse(QPointF(mouse.x() + tile * 0.35, mouse.y() - tile * 0.6), tile * 0.16,
                      tile * 0.16);
        p.setBrush(QColor(0xff, 0x8a, 0x65));
        const QPointF cat(r.left() + r.width() * 0.75, groundTop);
        p.drawEllipse(QPointF(cat.x(), cat.y() - tile * 0.6), tile * 0.9, tile * 0.6);
        p.drawEllipse(QPointF(cat.x() - tile * 0.8, cat.y() - tile * 1.3), tile * 0.5, tile * 0.45);
        p.drawPolygon(QPolygonF{{cat.x() - tile * 1.2, cat.y() - tile * 1.55},
                                {cat.x() - tile * 1.05, cat.y() - tile * 2.0},
                                {cat.x() - tile * 0.85, cat.y() - tile * 1.65}});
        p.drawPolygon(QPolygonF{{cat.x() - tile * 0.75, cat.y() - tile * 1.65},
                                {cat.x() - tile * 0.5, cat.y() - tile * 2.0},
                                {cat.x() - tile * 0.4, cat.y() - tile * 1.5}});
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(cat.x() - tile * 0.95, cat.y() - tile * 1.35), tile * 0.07,
                      tile * 0.1);
        return;
    }
    // Rooftops at dusk and a ninja in mid-jump.
    FillVertical(p, r, QColor(0x31, 0x1b, 0x92), QColor(0xff, 0x8a, 0x65));
    p.setBrush(QColor(0xff, 0xf9, 0xc4));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.22),
                  r.width() * 0.15, r.width() * 0.15);
    p.setBrush(QColor(0x1a, 0x10, 0x2a));
    for (int i = 0; i < 3; ++i) {
        const qreal x = r.left() + r.width() * (i * 0.36 - 0.04);
        const qreal top = r.top() + r.height() * (0.62 + 0.08 * (i % 2));
        p.drawRect(QRectF(x + r.width() * 0.04, top, r.width() * 0.26, r.bottom() - top));
        p.drawPolygon(QPolygonF{{x, top},
                                {x + r.width() * 0.34, top},
                                {x + r.width() * 0.25, top - r.height() * 0.07},
                                {x + r.width() * 0.09, top - r.height() * 0.07}});
    }
    Figure(p, QPointF(r.left() + r.width() * 0.45, r.top() + r.height() * 0.5), r.height() * 0.16,
           QColor(0x10, 0x10, 0x10), QColor(0x10, 0x10, 0x10));
    p.fillRect(QRectF(r.left() + r.width() * 0.41, r.top() + r.height() * 0.365, r.width() * 0.09,
                      r.height() * 0.015),
               QColor(0xe5, 0x39, 0x35));
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    const QPointF star(r.left() + r.width() * 0.7, r.top() + r.height() * 0.42);
    const qreal a = r.width() * 0.035;
    p.drawPolygon(QPolygonF{{star.x(), star.y() - a * 2},
                            {star.x() + a * 0.5, star.y() - a * 0.5},
                            {star.x() + a * 2, star.y()},
                            {star.x() + a * 0.5, star.y() + a * 0.5},
                            {star.x(), star.y() + a * 2},
                            {star.x() - a * 0.5, star.y() + a * 0.5},
                            {star.x() - a * 2, star.y()},
                            {star.x() - a * 0.5, star.y() - a * 0.5}});
}

void Fishing(QPainter& p, const QRectF& r, Rng& rng, int) {
    const qreal surface = r.top() + r.height() * 0.32;
    FillVertical(p, Above(r, surface), QColor(0xff, 0xcc, 0x80), QColor(0xff, 0xf3, 0xe0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x8f, 0x00));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.2, surface - r.height() * 0.12),
                  r.width() * 0.07, r.width() * 0.07);
    p.fillRect(QRectF(r.left(), surface - r.height() * 0.04, r.width(), r.height() * 0.04),
               QColor(0x33, 0x69, 0x1e));
    FillVertical(p, Below(r, surface), QColor(0x4f, 0xa3, 0xd1), QColor(0x0b, 0x3d, 0x5c));
    const QPointF boat(r.left() + r.width() * 0.62, surface);
    const qreal s = r.width() * 0.3;
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawPolygon(QPolygonF{{boat.x() - s * 0.5, boat.y() - s * 0.12},
                            {boat.x() + s * 0.5, boat.y() - s * 0.12},
                            {boat.x() + s * 0.35, boat.y() + s * 0.06},
                            {boat.x() - s * 0.35, boat.y() + s * 0.06}});
    Figure(p, QPointF(boat.x() + s * 0.1, boat.y() - s * 0.12), s * 0.55, QColor(0x2e, 0x7d, 0x32),
           QColor(0xff, 0xcc, 0xbc));
    p.setPen(QPen(QColor(0x3e, 0x27, 0x23), std::max<qreal>(1, s * 0.03)));
    const QPointF tip(boat.x() - s * 0.55, boat.y() - s * 0.7);
    p.drawLine(QPointF(boat.x(), boat.y() - s * 0.35), tip);
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max<qreal>(0.6, s * 0.01)));
    const QPointF hook(tip.x(), r.top() + r.height() * 0.72);
    p.drawLine(tip, hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawEllipse(QPointF(tip.x(), surface), s * 0.04, s * 0.05);
    for (int i = 0; i < 3; ++i) {
        const QPointF f(r.left() + r.width() * (0.2 + 0.3 * i),
                        r.top() + r.height() * (0.55 + 0.12 * (i % 2)) +
                            rng.Unit() * r.height() * 0.08);
        const qreal fl = r.width() * (0.1 + 0.03 * i);
        const QColor fish = i == 1 ? QColor(0xb0, 0xbe, 0xc5) : QColor(0xff, 0xa7, 0x26);
        p.setBrush(fish);
        p.drawEllipse(f, fl * 0.5, fl * 0.22);
        p.drawPolygon(QPolygonF{{f.x() + fl * 0.45, f.y()},
                                {f.x() + fl * 0.75, f.y() - fl * 0.2},
                                {f.x() + fl * 0.75, f.y() + fl * 0.2}});
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(f.x() - fl * 0.3, f.y() - fl * 0.04), fl * 0.04, fl * 0.04);
    }
    p.setPen(QPen(QColor(0x55, 0x8b, 0x2f), std::max<qreal>(1, r.width() / 60)));
    for (int i = 0; i < 6; ++i) {
        const qreal x = r.left() + r.width() * (0.08 + i * 0.17);
        QPainterPath weed(QPointF(x, r.bottom()));
        weed.cubicTo(QPointF(x - r.width() * 0.04, r.bottom() - r.height() * 0.06),
                     QPointF(x + r.width() * 0.04, r.bottom() - r.height() * 0.1),
                     QPointF(x, r.bottom() - r.height() * 0.15));
        p.setBrush(Qt::NoBrush);
        p.drawPath(weed);
    }
}

void City(QPainter& p, const QRectF& r, Rng& rng, int variant) {
    if (variant == 2) {
        FillVertical(p, r, QColor(0x1b, 0x3a, 0x1e), QColor(0xae, 0xd5, 0x81));
        Skyline(p, r.adjusted(0, 0, 0, -r.height() * 0.18), rng, r.height() * 0.55,
                QColor(0x1e, 0x24, 0x1e), QColor(0xc5, 0xe1, 0xa5), 0.12);
        p.fillRect(QRectF(r.left(), r.bottom() - r.height() * 0.18, r.width(), r.height() * 0.18),
                   QColor(0x37, 0x47, 0x4f));
        const qreal h = r.height() * 0.2;
        for (int i = 0; i < 3; ++i) {
            const QPointF feet(r.left() + r.width() * (0.5 + 0.16 * i),
                               r.bottom() - r.height() * 0.04);
            Figure(p, feet, h, QColor(0x55, 0x6b, 0x2f), QColor(0x9c, 0xcc, 0x65));
            p.fillRect(QRectF(feet.x() - h * 0.45, feet.y() - h * 0.7, h * 0.3, h * 0.08),
                       QColor(0x9c, 0xcc, 0x65));
        }
        Figure(p, QPointF(r.left() + r.width() * 0.18, r.bottom() - r.height() * 0.04), h,
               QColor(0x15, 0x65, 0xc0), QColor(0xff, 0xcc, 0xbc));
        p.fillRect(QRectF(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.04 - h * 0.62,
                          h * 0.45, h * 0.08),
                   QColor(0x21, 0x21, 0x21));
        p.fillRect(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.04, r.width() * 0.4,
                          r.height() * 0.035),
                   QColor(0x21, 0x21, 0x21));
        p.fillRect(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.04,
                          r.width() * 0.28, r.height() * 0.035),
                   QColor(0xe5, 0x39, 0x35));
        return;
    }
    if (variant == 1) {
        FillVertical(p, r, QColor(0x90, 0xa4, 0xae), QColor(0xec, 0xef, 0xf1));
        Skyline(p, r, rng, r.height() * 0.8, QColor(0x54, 0x6e, 0x7a), QColor(0xb3, 0xe5, 0xfc),
                0.4);
        const QPointF c = r.center();
        const qreal radius = std::min(r.width(), r.height()) * 0.38;
        QPainterPath mask;
        mask.addRect(r);
        mask.addEllipse(c, radius, radius);
        mask.setFillRule(Qt::OddEvenFill);
        p.fillPath(mask, QColor(0x05, 0x05, 0x05));
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), std::max<qreal>(1, radius / 30)));
        p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() + radius, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - radius), QPointF(c.x(), c.y() + radius));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x17, 0x44));
        p.drawEllipse(c, radius / 18, radius / 18);
        p.setFont(PixelFont(std::max<qreal>(5, r.height() * 0.06), true));
        p.setPen(QColor(0x76, 0xff, 0x03));
        p.drawText(r.adjusted(r.width() * 0.04, 0, -r.width() * 0.04, -r.height() * 0.02),
                   Qt::AlignRight | Qt::AlignBottom, QStringLiteral("350 м"));
        return;
    }
    FillVertical(p, r, QColor(0x1a, 0x0e, 0x08), QColor(0xe6, 0x7e, 0x22));
    Skyline(p, r.adjusted(0, 0, 0, -r.height() * 0.15), rng, r.height() * 0.65,
            QColor(0x21, 0x15, 0x10), QColor(0xff, 0xca, 0x28), 0.3);
    p.fillRect(QRectF(r.left(), r.bottom() - r.height() * 0.15, r.width(), r.height() * 0.15),
               QColor(0x3e, 0x27, 0x23));
    const QPointF car(r.left() + r.width() * 0.55, r.bottom() - r.height() * 0.06);
    const qreal s = r.width() * 0.4;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0a, 0x0a, 0x0a));
    p.drawRoundedRect(QRectF(car.x() - s * 0.5, car.y() - s * 0.18, s, s * 0.14), s * 0.05,
                      s * 0.05);
    p.drawRoundedRect(QRectF(car.x() - s * 0.22, car.y() - s * 0.3, s * 0.4, s * 0.14), s * 0.05,
                      s * 0.05);
    p.drawEllipse(QPointF(car.x() - s * 0.3, car.y() - s * 0.03), s * 0.08, s * 0.08);
    p.drawEllipse(QPointF(car.x() + s * 0.3, car.y() - s * 0.03), s * 0.08, s * 0.08);
    p.setFont(PixelFont(std::max<qreal>(5, r.height() * 0.065), true));
    p.setPen(QColor(0xff, 0xe0, 0x82));
    p.drawText(r.adjusted(r.width() * 0.04, r.height() * 0.02, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("$ 2500"));
}

void Forest(QPainter& p, const QRectF& r, Rng& rng, int) {
    FillVertical(p, r, QColor(0xcf, 0xd8, 0xdc), QColor(0x78, 0x90, 0x9c));
    p.setPen(Qt::NoPen);
    const std::array<QColor, 3> layers{QColor(0xa0, 0xb0, 0xa8), QColor(0x6a, 0x80, 0x74),
                                       QColor(0x2f, 0x3f, 0x35)};
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        p.setBrush(layers[layer]);
        const qreal base = r.top() + r.height() * (0.55 + 0.15 * static_cast<qreal>(layer));
        const qreal h = r.height() * (0.25 + 0.12 * static_cast<qreal>(layer));
        for (qreal x = r.left() - rng.Unit() * r.width() * 0.1; x < r.right();
             x += r.width() * (0.12 + rng.Unit() * 0.1)) {
            const qreal w = h * 0.35;
            p.drawPolygon(QPolygonF{{x, base - h}, {x + w, base}, {x - w, base}});
        }
        p.fillRect(Below(r, base), layers[layer]);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawEllipse(QPointF(r.center().x(), base), r.width() * 0.7, r.height() * 0.06);
    }
    const QPointF hog(r.left() + r.width() * 0.45, r.bottom() - r.height() * 0.08);
    const qreal s = r.width() * 0.22;
    QPainterPath spikes;
    spikes.moveTo(hog.x() - s * 0.5, hog.y());
    for (int k = 0; k <= 10; ++k) {
        const qreal a = M_PI + M_PI * k / 10.0;
        const qreal len = (k % 2) ? 0.62 : 0.45;
        spikes.lineTo(hog.x() + std::cos(a) * s * len, hog.y() + std::sin(a) * s * len * 0.8);
    }
    spikes.closeSubpath();
    p.setBrush(QColor(0x4e, 0x34, 0x2e));
    p.drawPath(spikes);
    p.setBrush(QColor(0xbc, 0xaa, 0xa4));
    p.drawEllipse(QPointF(hog.x() + s * 0.45, hog.y() - s * 0.1), s * 0.2, s * 0.13);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(hog.x() + s * 0.64, hog.y() - s * 0.12), s * 0.04, s * 0.04);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(hog.x() - s * 0.2, hog.y() - s * 0.48), s * 0.12, s * 0.1);
    for (int i = 0; i < 7; ++i) {
        const QPointF f(r.left() + rng.Unit() * r.width(),
                        r.top() + r.height() * (0.3 + rng.Unit() * 0.4));
        p.setBrush(QColor(0xff, 0xf5, 0x9d, 90));
        p.drawEllipse(f, s * 0.08, s * 0.08);
        p.setBrush(QColor(0xff, 0xff, 0x8d));
        p.drawEllipse(f, s * 0.03, s * 0.03);
    }
}

void Castle(QPainter& p, const QRectF& r, Rng& rng, int) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x12, 0x00, 0x2e));
    sky.setColorAt(0.6, QColor(0x4a, 0x14, 0x8c));
    sky.setColorAt(1, QColor(0x88, 0x0e, 0x4f));
    p.fillRect(r, sky);
    Stars(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.5), rng, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.18), r.width() * 0.1,
                  r.width() * 0.1);
    p.setBrush(QColor(0x2a, 0x0a, 0x3a));
    p.drawEllipse(QPointF(r.center().x(), r.bottom() + r.height() * 0.1), r.width() * 0.9,
                  r.height() * 0.3);
    const QColor stone(0x0e, 0x05, 0x18);
    p.setBrush(stone);
    const qreal base = r.bottom() - r.height() * 0.14;
    const qreal u = r.width() / 20;
    const auto tower = [&](qreal x, qreal w, qreal h) {
        p.drawRect(QRectF(x, base - h, w, h));
        p.drawPolygon(QPolygonF{
            {x - u * 0.3, base - h}, {x + w + u * 0.3, base - h}, {x + w / 2, base - h - w * 1.2}});
    };
    p.drawRect(QRectF(r.left() + u * 5, base - u * 6, u * 10, u * 6));
    for (int k = 0; k < 5; ++k)
        p.drawRect(QRectF(r.left() + u * (5 + 2 * k), base - u * 6.8, u, u * 0.8));
    tower(r.left() + u * 3, u * 2.5, u * 9);
    tower(r.left() + u * 14.5, u * 2.5, u * 9);
    tower(r.left() + u * 8.8, u * 2.4, u * 11);
    p.setBrush(QColor(0xff, 0xca, 0x28));
    for (const auto& [x, y] : std::array<std::pair<qreal, qreal>, 5>{
             {{4, 6}, {15.5, 6.5}, {9.7, 8.5}, {7, 3}, {12.5, 3}}})
        p.drawRect(QRectF(r.left() + u * x, base - u * y, u * 0.5, u * 0.9));
    p.fillRect(Below(r, base), stone);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    for (int i = 0; i < 3; ++i) {
        const QPointF h(r.left() + u * (1.2 + 1.6 * i), r.top() + u * 1.3);
        p.drawEllipse(h, u * 0.55, u * 0.5);
        p.drawEllipse(h + QPointF(u * 0.7, 0), u * 0.55, u * 0.5);
        p.drawPolygon(QPolygonF{h + QPointF(-u * 0.5, u * 0.15), h + QPointF(u * 1.2, u * 0.15),
                                h + QPointF(u * 0.35, u * 1.1)});
    }
}

void Farm(QPainter& p, const QRectF& r, Rng& rng, int) {
    const qreal horizon = r.top() + r.height() * 0.42;
    FillVertical(p, Above(r, horizon), QColor(0x81, 0xd4, 0xfa), QColor(0xe1, 0xf5, 0xfe));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.12),
                  r.width() * 0.08, r.width() * 0.08);
    p.fillRect(Below(r, horizon), QColor(0x7c, 0xb3, 0x42));
    const qreal rowH = (r.bottom() - horizon) / 8;
    for (int k = 0; k < 4; ++k) {
        const QRectF row(r.left(), horizon + rowH * (3 + k * 1.3), r.width(), rowH * 0.7);
        p.fillRect(row, QColor(0x8d, 0x6e, 0x63));
        p.setBrush(QColor(0x33, 0x69, 0x1e));
        for (qreal x = row.left() + rowH * 0.5; x < row.right(); x += rowH * 1.1)
            p.drawEllipse(QPointF(x, row.top()), rowH * 0.3, rowH * 0.45);
    }
    const QRectF barn(r.left() + r.width() * 0.55, horizon - r.height() * 0.16, r.width() * 0.34,
                      r.height() * 0.26);
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawRect(barn);
    p.setBrush(QColor(0x8e, 0x1b, 0x1b));
    p.drawPolygon(QPolygonF{{barn.left() - barn.width() * 0.08, barn.top()},
                            {barn.right() + barn.width() * 0.08, barn.top()},
                            {barn.center().x(), barn.top() - barn.height() * 0.45}});
    const QRectF door(barn.center().x() - barn.width() * 0.18, barn.bottom() - barn.height() * 0.6,
                      barn.width() * 0.36, barn.height() * 0.6);
    p.fillRect(door, QColor(0x5d, 0x10, 0x10));
    p.setPen(QPen(Qt::white, std::max<qreal>(1, barn.width() / 30)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(door);
    p.drawLine(door.topLeft(), door.bottomRight());
    p.drawLine(door.topRight(), door.bottomLeft());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const QPointF hen(r.left() + r.width() * (0.1 + rng.Unit() * 0.35),
                          horizon + rowH * (0.8 + rng.Unit() * 1.4));
        p.setBrush(Qt::white);
        p.drawEllipse(hen, rowH * 0.45, rowH * 0.35);
        p.drawEllipse(hen + QPointF(rowH * 0.35, -rowH * 0.3), rowH * 0.2, rowH * 0.2);
        p.setBrush(QColor(0xe5, 0x39, 0x35));
        p.drawEllipse(hen + QPointF(rowH * 0.38, -rowH * 0.52), rowH * 0.08, rowH * 0.08);
    }
}

} // namespace disc::sample::scenes
