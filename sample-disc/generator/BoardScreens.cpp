// Board, card, puzzle and sports game screens.

#include "ScreenScenes.h"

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

qreal Line(const QRectF& r, qreal share = 1.0 / 100) {
    return std::max<qreal>(0.8, std::min(r.width(), r.height()) * share);
}

// A playing card; face down when `rank` is empty.
void Card(QPainter& p, const QRectF& c, const QString& rank, QChar suit) {
    p.save();
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), Line(c, 0.02)));
    const qreal round = c.width() * 0.1;
    if (rank.isEmpty()) {
        p.setBrush(QColor(0x15, 0x65, 0xc0));
        p.drawRoundedRect(c, round, round);
        p.setPen(QPen(QColor(0x90, 0xca, 0xf9), Line(c, 0.03)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(
            c.adjusted(c.width() * 0.12, c.width() * 0.12, -c.width() * 0.12, -c.width() * 0.12),
            round * 0.5, round * 0.5);
        p.restore();
        return;
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(c, round, round);
    const bool red = suit == QChar(0x2665) || suit == QChar(0x2666);
    p.setPen(red ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x21, 0x21, 0x21));
    p.setFont(PixelFont(std::max<qreal>(4, c.width() * 0.36), true));
    p.drawText(c.adjusted(c.width() * 0.08, c.width() * 0.02, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               rank + QLatin1Char('\n') + suit);
    if (c.height() > 20) {
        p.setFont(PixelFont(c.width() * 0.6));
        p.drawText(c.adjusted(0, c.height() * 0.25, 0, 0), Qt::AlignCenter, QString(suit));
    }
    p.restore();
}

const QChar kSpade(0x2660), kHeart(0x2665), kDiamond(0x2666), kClub(0x2663);

} // namespace

void Cards(QPainter& p, const QRectF& r, Rng&, int variant) {
    QRadialGradient felt(r.center(), std::max(r.width(), r.height()) * 0.7);
    felt.setColorAt(0, QColor(0x2e, 0x9d, 0x4f));
    felt.setColorAt(1, QColor(0x0b, 0x4d, 0x22));
    p.fillRect(r, felt);
    if (variant == 1) {
        const qreal w = r.width() / 5.2, h = w * 1.4;
        for (int i = 0; i < 6; ++i)
            Card(p,
                 QRectF(r.left() + r.width() * 0.12 + i * w * 0.5, r.top() + r.height() * 0.03, w,
                        h),
                 {}, {});
        Card(p, QRectF(r.left() + r.width() * 0.05, r.center().y() - h * 0.6, w, h), {}, {});
        p.save();
        p.translate(r.left() + r.width() * 0.05 + w * 1.6, r.center().y());
        p.rotate(90);
        Card(p, QRectF(-h / 2, -w / 2, w, h), QStringLiteral("7"), kDiamond);
        p.restore();
        Card(p, QRectF(r.center().x() + w * 0.1, r.center().y() - h * 0.55, w, h),
             QStringLiteral("9"), kClub);
        p.save();
        p.translate(r.center().x() + w * 0.9, r.center().y() - h * 0.1);
        p.rotate(15);
        Card(p, QRectF(-w / 2, -h / 2, w, h), QStringLiteral("В"), kClub);
        p.restore();
        const std::array<std::pair<const char*, QChar>, 6> hand{{{"6", kHeart},
                                                                 {"10", kSpade},
                                                                 {"Д", kDiamond},
                                                                 {"К", kClub},
                                                                 {"Т", kHeart},
                                                                 {"8", kSpade}}};
        for (size_t i = 0; i < hand.size(); ++i) {
            p.save();
            p.translate(r.center().x(), r.bottom() + h * 0.9);
            p.rotate(-25 + static_cast<qreal>(i) * 10);
            Card(p, QRectF(-w / 2, -h * 1.7, w, h), QString::fromUtf8(hand[i].first),
                 hand[i].second);
            p.restore();
        }
        return;
    }
    const qreal w = r.width() / 7.6, h = w * 1.4, gap = (r.width() - 7 * w) / 8;
    const auto column = [&](int i) { return r.left() + gap + i * (w + gap); };
    const qreal top = r.top() + r.height() * 0.03;
    Card(p, QRectF(column(0), top, w, h), {}, {});
    Card(p, QRectF(column(1), top, w, h), QStringLiteral("5"), kHeart);
    p.setPen(QPen(QColor(255, 255, 255, 90), Line(r, 0.01)));
    p.setBrush(Qt::NoBrush);
    for (int i = 3; i < 7; ++i)
        p.drawRoundedRect(QRectF(column(i), top, w, h), w * 0.1, w * 0.1);
    Card(p, QRectF(column(3), top, w, h), QStringLiteral("Т"), kSpade);
    const std::array<std::pair<const char*, QChar>, 7> faceUp{{{"К", kSpade},
                                                               {"9", kHeart},
                                                               {"Д", kClub},
                                                               {"4", kDiamond},
                                                               {"В", kHeart},
                                                               {"7", kSpade},
                                                               {"2", kDiamond}}};
    for (int i = 0; i < 7; ++i) {
        qreal y = top + h * 1.2;
        for (int k = 0; k < i; ++k, y += h * 0.16)
            Card(p, QRectF(column(i), y, w, h), {}, {});
        Card(p, QRectF(column(i), y, w, h), QString::fromUtf8(faceUp[static_cast<size_t>(i)].first),
             faceUp[static_cast<size_t>(i)].second);
        if (i % 2 == 0 && i > 0)
            Card(p, QRectF(column(i), y + h * 0.3, w, h), QStringLiteral("3"),
                 i == 2 ? kHeart : kClub);
    }
}

void RandomMaze(QPainter& p, const QRectF& r, Rng& rng) {
    const int cols = 9;
    const qreal cell = r.width() / cols;
    const int rows = std::max(5, static_cast<int>(r.height() / cell));
    const QRectF area(r.left(), r.top() + (r.height() - rows * cell) / 2, cols * cell, rows * cell);
    p.fillRect(r, QColor(0x3e, 0x27, 0x23));
    p.fillRect(area, QColor(0xd7, 0xcc, 0xc8));
    // Walls right of and below each cell; a depth-first walk knocks them down.
    std::vector<char> right(static_cast<size_t>(cols * rows), 1), down(right.size(), 1),
        seen(right.size(), 0);
    std::vector<int> stack{0};
    seen[0] = 1;
    while (!stack.empty()) {
        const int at = stack.back();
        const int x = at % cols, y = at / cols;
        std::array<int, 4> options{};
        int count = 0;
        if (x > 0 && !seen[static_cast<size_t>(at - 1)])
            options[static_cast<size_t>(count++)] = at - 1;
        if (x < cols - 1 && !seen[static_cast<size_t>(at + 1)])
            options[static_cast<size_t>(count++)] = at + 1;
        if (y > 0 && !seen[static_cast<size_t>(at - cols)])
            options[static_cast<size_t>(count++)] = at - cols;
        if (y < rows - 1 && !seen[static_cast<size_t>(at + cols)])
            options[static_cast<size_t>(count++)] = at + cols;
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int next = options[static_cast<size_t>(rng.Range(0, count - 1))];
        if (next == at + 1)
            right[static_cast<size_t>(at)] = 0;
        if (next == at - 1)
            right[static_cast<size_t>(next)] = 0;
        if (next == at + cols)
            down[static_cast<size_t>(at)] = 0;
        if (next == at - cols)
            down[static_cast<size_t>(next)] = 0;
        seen[static_cast<size_t>(next)] = 1;
        stack.push_back(next);
    }
    p.setPen(QPen(QColor(0x4e, 0x34, 0x2e), std::max<qreal>(1, cell * 0.22), Qt::SolidLine,
                  Qt::SquareCap));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const QRectF c = GridCell(area, cols, rows, x, y);
            const auto i = static_cast<size_t>(y * cols + x);
            if (right[i] && x < cols - 1)
                p.drawLine(c.topRight(), c.bottomRight());
            if (down[i] && y < rows - 1)
                p.drawLine(c.bottomLeft(), c.bottomRight());
        }
    }
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawEllipse(GridCell(area, cols, rows, 0, 0).center(), cell * 0.28, cell * 0.28);
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawEllipse(GridCell(area, cols, rows, cols / 2, rows / 2).center(), cell * 0.32,
                  cell * 0.32);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawRect(GridCell(area, cols, rows, cols - 1, rows - 1)
                   .adjusted(cell * 0.2, cell * 0.2, -cell * 0.2, -cell * 0.2));
}

void Bubbles(QPainter& p, const QRectF& r, Rng& rng, int) {
    FillVertical(p, r, QColor(0x31, 0x1b, 0x92), QColor(0x7b, 0x1f, 0xa2));
    static const std::array<QColor, 5> kColors{QColor(0xf4, 0x43, 0x36), QColor(0xff, 0xeb, 0x3b),
                                               QColor(0x4c, 0xaf, 0x50), QColor(0x21, 0x96, 0xf3),
                                               QColor(0xe0, 0x40, 0xfb)};
    const qreal radius = r.width() / 17;
    for (int row = 0; row < 7; ++row) {
        const int count = row % 2 ? 7 : 8;
        for (int i = 0; i < count; ++i) {
            if (row >= 4 && rng.Chance(0.3 + 0.15 * (row - 4)))
                continue;
            const QPointF c(r.left() + radius * (1 + 2 * i + (row % 2)),
                            r.top() + radius * (1 + row * 1.73));
            PaintBall(p, c, radius * 0.95, kColors[static_cast<size_t>(rng.Range(0, 4))]);
        }
    }
    const QPointF gun(r.center().x(), r.bottom() - radius * 1.5);
    p.setPen(QPen(QColor(255, 255, 255, 180), std::max<qreal>(1, radius * 0.15), Qt::DashLine));
    p.drawLine(gun, gun + QPointF(-r.width() * 0.2, -r.height() * 0.35));
    PaintBall(p, gun, radius, kColors[1]);
    PaintBall(p, gun + QPointF(-radius * 3, radius * 0.3), radius * 0.7, kColors[3]);
}

void Billiards(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x4e, 0x34, 0x2e));
    const QRectF cloth =
        r.adjusted(r.width() * 0.08, r.width() * 0.08, -r.width() * 0.08, -r.width() * 0.08);
    QRadialGradient g(cloth.center(), std::max(cloth.width(), cloth.height()) * 0.7);
    g.setColorAt(0, QColor(0x43, 0xa0, 0x47));
    g.setColorAt(1, QColor(0x1b, 0x5e, 0x20));
    p.fillRect(cloth, g);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const qreal pocket = r.width() * 0.06;
    for (const QPointF& c :
         {cloth.topLeft(), cloth.topRight(), cloth.bottomLeft(), cloth.bottomRight(),
          QPointF(cloth.left(), cloth.center().y()), QPointF(cloth.right(), cloth.center().y())})
        p.drawEllipse(c, pocket, pocket);
    static const std::array<QColor, 6> kColors{QColor(0xfd, 0xd8, 0x35), QColor(0x19, 0x76, 0xd2),
                                               QColor(0xd3, 0x2f, 0x2f), QColor(0x6a, 0x1b, 0x9a),
                                               QColor(0xf5, 0x7c, 0x00), QColor(0x2e, 0x7d, 0x32)};
    const qreal radius = cloth.width() * 0.045;
    const QPointF apex(cloth.center().x(), cloth.top() + cloth.height() * 0.3);
    int n = 0;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= row; ++i) {
            const QPointF c(apex.x() + (i - row / 2.0) * radius * 2.05,
                            apex.y() - row * radius * 1.8);
            PaintBall(p, c, radius, kColors[static_cast<size_t>(n++ % 6)]);
        }
    }
    const QPointF cue(cloth.center().x() + cloth.width() * 0.05,
                      cloth.top() + cloth.height() * 0.72);
    p.setPen(QPen(QColor(255, 255, 255, 140), Line(r, 0.008), Qt::DotLine));
    p.drawLine(cue, apex);
    PaintBall(p, cue, radius, QColor(0xf5, 0xf5, 0xf5));
    p.setPen(QPen(QColor(0xd7, 0xb0, 0x7a), radius * 0.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF dir = (cue - apex) / std::hypot(cue.x() - apex.x(), cue.y() - apex.y());
    p.drawLine(cue + dir * radius * 2, cue + dir * cloth.height() * 0.5);
}

void Darts(QPainter& p, const QRectF& r, Rng&, int) {
    FillVertical(p, r, QColor(0x37, 0x47, 0x4f), QColor(0x1c, 0x25, 0x2a));
    const QPointF c = r.center();
    const qreal radius = std::min(r.width(), r.height()) * 0.44;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x11, 0x11));
    p.drawEllipse(c, radius, radius);
    const auto ring = [&](qreal outer, const QColor& even, const QColor& odd) {
        for (int k = 0; k < 20; ++k) {
            p.setBrush(k % 2 ? odd : even);
            const QRectF box(c.x() - outer, c.y() - outer, outer * 2, outer * 2);
            p.drawPie(box, static_cast<int>((81 + k * 18) * 16), 18 * 16);
        }
    };
    const QColor red(0xd3, 0x2f, 0x2f), green(0x2e, 0x7d, 0x32), dark(0x21, 0x21, 0x21),
        cream(0xf5, 0xe6, 0xc8);
    ring(radius * 0.8, red, green);
    ring(radius * 0.74, dark, cream);
    ring(radius * 0.5, red, green);
    ring(radius * 0.45, dark, cream);
    p.setBrush(green);
    p.drawEllipse(c, radius * 0.09, radius * 0.09);
    p.setBrush(red);
    p.drawEllipse(c, radius * 0.04, radius * 0.04);
    for (const auto& [dx, dy] :
         std::array<std::pair<qreal, qreal>, 3>{{{0.05, -0.48}, {-0.2, -0.3}, {0.3, 0.12}}}) {
        const QPointF tip(c.x() + dx * radius, c.y() + dy * radius);
        const QPointF tail = tip + QPointF(radius * 0.3, radius * 0.25);
        p.setPen(QPen(QColor(0xb0, 0xbe, 0xc5), std::max<qreal>(1, radius * 0.03)));
        p.drawLine(tip, tail);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0xe5, 0xff));
        p.drawPolygon(
            QPolygonF{tail, tail + QPointF(radius * 0.15, 0), tail + QPointF(0, radius * 0.15)});
    }
}

void Cube(QPainter& p, const QRectF& r, Rng& rng, int) {
    FillVertical(p, r, QColor(0x26, 0x32, 0x38), QColor(0x54, 0x6e, 0x7a));
    static const std::array<QColor, 6> kColors{Qt::white,
                                               QColor(0xff, 0xd6, 0x00),
                                               QColor(0xd5, 0x00, 0x00),
                                               QColor(0xff, 0x6d, 0x00),
                                               QColor(0x29, 0x62, 0xff),
                                               QColor(0x00, 0xc8, 0x53)};
    const QPointF c = r.center() + QPointF(0, r.height() * 0.02);
    const qreal s = std::min(r.width(), r.height()) * 0.4;
    const QPointF up(0, -s), right(s * 0.87, s * 0.5), left(-s * 0.87, s * 0.5);
    // Each face: an origin corner and two edge vectors.
    struct Face {
        QPointF origin, u, v;
        int shade;
    };
    const std::array<Face, 3> faces{{{c + up, -left, -right, 100}, // top: from the back corner
                                     {c, left, -up, 125},          // left side
                                     {c, right, -up, 150}}};       // right side
    p.setPen(Qt::NoPen);
    for (const auto& f : faces) {
        p.setBrush(QColor(0x12, 0x12, 0x12));
        p.drawPolygon(QPolygonF{f.origin, f.origin + f.u, f.origin + f.u + f.v, f.origin + f.v});
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const QPointF a = f.origin + f.u * ((i + 0.08) / 3) + f.v * ((j + 0.08) / 3);
                const QPointF du = f.u * (0.84 / 3), dv = f.v * (0.84 / 3);
                p.setBrush(kColors[static_cast<size_t>(rng.Range(0, 5))].darker(f.shade));
                p.drawPolygon(QPolygonF{a, a + du, a + du + dv, a + dv});
            }
        }
    }
}

void Mahjong(QPainter& p, const QRectF& r, Rng& rng, int) {
    FillVertical(p, r, QColor(0x1b, 0x5e, 0x20), QColor(0x0b, 0x2e, 0x10));
    const qreal tw = std::min(r.width() / 7.2, r.height() / 6.5), th = tw * 1.3, depth = tw * 0.12;
    const auto tile = [&](QPointF at) {
        const QRectF face(at, QSizeF(tw, th));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xa1, 0x88, 0x7f));
        p.drawRoundedRect(face.translated(depth, depth), tw * 0.12, tw * 0.12);
        p.setBrush(QColor(0xff, 0xfd, 0xe7));
        p.setPen(QPen(QColor(0xbc, 0xaa, 0xa4), 0.6));
        p.drawRoundedRect(face, tw * 0.12, tw * 0.12);
        p.setPen(Qt::NoPen);
        const int kind = rng.Range(0, 2);
        if (kind == 0) {
            const int dots = rng.Range(1, 4);
            for (int d = 0; d < dots; ++d) {
                p.setBrush(d % 2 ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x15, 0x65, 0xc0));
                p.drawEllipse(
                    QPointF(face.center().x() + (d % 2 - 0.5) * tw * (dots > 1 ? 0.4 : 0),
                            face.top() + th * (0.25 + 0.5 * (d / 2) + (dots <= 2 ? 0.25 : 0))),
                    tw * 0.15, tw * 0.15);
            }
        } else if (kind == 1) {
            p.setBrush(QColor(0x2e, 0x7d, 0x32));
            for (int b = 0; b < 3; ++b)
                p.drawRoundedRect(QRectF(face.left() + tw * (0.2 + 0.22 * b),
                                         face.top() + th * 0.18, tw * 0.14, th * 0.64),
                                  tw * 0.06, tw * 0.06);
        } else {
            p.setBrush(QColor(0xec, 0x40, 0x7a));
            for (int k = 0; k < 5; ++k) {
                const qreal a = k * 2 * M_PI / 5;
                p.drawEllipse(face.center() + QPointF(std::cos(a), std::sin(a)) * tw * 0.17,
                              tw * 0.12, tw * 0.12);
            }
            p.setBrush(QColor(0xff, 0xc1, 0x07));
            p.drawEllipse(face.center(), tw * 0.1, tw * 0.1);
        }
    };
    const QPointF origin(r.center().x() - tw * 3, r.center().y() - th * 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            tile(origin + QPointF(x * tw, y * th));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            tile(origin + QPointF((x + 1) * tw - depth * 2, (y + 1) * th - depth * 2));
    tile(origin + QPointF(2.5 * tw - depth * 4, 1.5 * th - depth * 4));
}

} // namespace disc::sample::scenes
