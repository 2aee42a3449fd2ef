// Board, card, puzzle and sports game screens.

#include "sample-disc/generator/ScreenScenes.h"
#include "sample-disc/generator/Shapes.h"
#include "sample-disc/generator/TileBoards.h"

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

// Pen width as `share` of the shorter side, never thinner than 0.8.
qreal Line(const QRectF& r, qreal share = 1.0 / 100) {
    return std::max<qreal>(0.8, std::min(r.width(), r.height()) * share);
}

// A playing card; face down when `rank` is empty.
void Card(QPainter& p, const QRectF& c, const QString& rank, QChar suit) {
    // save and restore keep the pen, brush and font changes inside the card; the face-down branch
    // restores before its early return.
    p.save();
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), Line(c, 0.02)));
    const qreal round = c.width() * 0.1;
    if (rank.isEmpty()) {
        p.setBrush(QColor(0x15, 0x65, 0xc0));
        p.drawRoundedRect(c, round, round);
        p.setPen(QPen(QColor(0x90, 0xca, 0xf9), Line(c, 0.03)));
        p.setBrush(Qt::NoBrush);
        // The inner frame is inset by 12% of the width on every side, with half the outer corner
        // radius.
        p.drawRoundedRect(
            c.adjusted(c.width() * 0.12, c.width() * 0.12, -c.width() * 0.12, -c.width() * 0.12),
            round * 0.5, round * 0.5);
        p.restore();
        return;
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(c, round, round);
    // Only the heart and diamond code points count as red; PaintCard maps 'h' and 'd' to them.
    const bool red = suit == QChar(0x2665) || suit == QChar(0x2666);
    p.setPen(red ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x21, 0x21, 0x21));
    p.setFont(PixelFont(std::max<qreal>(4, c.width() * 0.36), true));
    // Rank above suit in the top-left corner, split by a newline.
    p.drawText(c.adjusted(c.width() * 0.08, c.width() * 0.02, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               rank + QLatin1Char('\n') + suit);
    // The large centre suit appears only on cards taller than 20 in painter units; a card from
    // PaintCard is 1.4 times its width tall, so it needs a width above about 14.3.
    if (c.height() > 20) {
        p.setFont(PixelFont(c.width() * 0.6));
        p.drawText(c.adjusted(0, c.height() * 0.25, 0, 0), Qt::AlignCenter, QString(suit));
    }
    p.restore();
}

// A card centred on (x, y), turned by `angle`; face down when `rank` is empty. Suits: s, h, d, c.
struct CardSpot {
    // x and y are shares of the screen in kDurak and card widths in the Klondike layout; angle is
    // in degrees, passed to QPainter::rotate.
    qreal x, y, angle;
    const char* rank;
    char suit;
};

// A game of Durak, centres in shares of the screen: the opponent's hand, the deck under the
// trump, an attack beaten off and the player's hand fanned out.
// clang-format off
constexpr CardSpot kDurak[] = {
    {0.216, 0.17, 0, "", 0}, {0.312, 0.17, 0, "", 0}, {0.408, 0.17, 0, "", 0},
    {0.504, 0.17, 0, "", 0}, {0.6, 0.17, 0, "", 0}, {0.696, 0.17, 0, "", 0},
    {0.146, 0.47, 0, "", 0}, {0.358, 0.5, 90, "7", 'd'},
    {0.615, 0.49, 0, "9", 'c'}, {0.673, 0.47, 15, "В", 'c'},
    {0.363, 0.947, -25, "6", 'h'}, {0.416, 0.928, -15, "10", 's'}, {0.472, 0.918, -5, "Д", 'd'},
    {0.528, 0.918, 5, "К", 'c'}, {0.584, 0.928, 15, "Т", 'h'}, {0.637, 0.947, 25, "8", 's'},
};
// clang-format on

void PaintCard(QPainter& p, QPointF centre, qreal w, const CardSpot& spot) {
    // A suit key not in this table, such as the 0 of face-down spots, leaves `suit` a null QChar.
    static constexpr std::pair<char, char16_t> kSuits[] = {
        {'s', 0x2660}, {'h', 0x2665}, {'d', 0x2666}, {'c', 0x2663}};
    QChar suit;
    for (const auto& [key, glyph] : kSuits)
        if (key == spot.suit)
            suit = QChar(glyph);
    p.save();
    // Translate, then rotate, so the card turns about its own centre; the rect below is centred on
    // the origin, w wide and 1.4 w tall.
    p.translate(centre);
    p.rotate(spot.angle);
    Card(p, QRectF(-w / 2, -w * 0.7, w, w * 1.4), QString::fromUtf8(spot.rank), suit);
    p.restore();
}

} // namespace

// Variant 1 lays out the Durak table; any other value lays out Klondike.
void Cards(QPainter& p, const QRectF& r, Rng&, int variant) {
    QRadialGradient felt(r.center(), std::max(r.width(), r.height()) * 0.7);
    felt.setColorAt(0, QColor(0x2e, 0x9d, 0x4f));
    felt.setColorAt(1, QColor(0x0b, 0x4d, 0x22));
    p.fillRect(r, felt);
    if (variant == 1) {
        // Every Durak card is r.width() / 5.2 wide, placed by its share coordinates.
        for (const CardSpot& spot : kDurak)
            PaintCard(p, QPointF(r.left() + spot.x * r.width(), r.top() + spot.y * r.height()),
                      r.width() / 5.2, spot);
        return;
    }
    // Klondike: stock, waste, four foundations and seven columns; (x, y) in card widths.
    const qreal w = r.width() / 7.6, step = 1 + (7.6 - 7) / 8;
    // Origin is the centre of the first column's top card: one gap plus half a card from the left,
    // and half a card's height (0.7 w) below a 3% top margin.
    const QPointF origin(r.left() + w * (step - 1 + 0.5), r.top() + r.height() * 0.03 + w * 0.7);
    // Converts a spot's card-width coordinates into screen points about the origin.
    const auto at = [&](CardSpot spot) {
        PaintCard(p, origin + QPointF(spot.x, spot.y) * w, w, spot);
    };
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max<qreal>(0.8, w * 0.05)));
    p.setBrush(Qt::NoBrush);
    // Empty outlines over columns 3 to 6: each rect's corner is half a card left of and 0.7 w
    // above that column's centre.
    for (int i = 3; i < 7; ++i)
        p.drawRoundedRect(QRectF(origin + QPointF(i * step - 0.5, -0.7) * w, QSizeF(w, w * 1.4)),
                          w * 0.1, w * 0.1);
    // Stock face down over column 0, the waste card over column 1, and one card on the first
    // foundation over column 3.
    for (const CardSpot& spot : {CardSpot{0, 0, 0, "", 0}, CardSpot{step, 0, 0, "5", 'h'},
                                 CardSpot{3 * step, 0, 0, "Т", 's'}})
        at(spot);
    static constexpr std::array<std::pair<const char*, char>, 7> kFaceUp{
        {{"К", 's'}, {"9", 'h'}, {"Д", 'c'}, {"4", 'd'}, {"В", 'h'}, {"7", 's'}, {"2", 'd'}}};
    for (int i = 0; i < 7; ++i) {
        // Tableau cards start 1.68 card widths below the top row; each face-down card steps 0.224
        // down, so column i gets i backs and then its face-up card. Column 3 has backs at 1.68,
        // 1.904 and 2.128 and its face-up card at 2.352.
        qreal y = 1.68;
        for (int k = 0; k < i; ++k, y += 0.224)
            at({i * step, y, 0, "", 0});
        const auto& [rank, suit] = kFaceUp[static_cast<size_t>(i)];
        at({i * step, y, 0, rank, suit});
        // Columns 2, 4 and 6 get one more face-up 3, 0.42 lower: hearts on column 2, clubs on 4
        // and 6.
        if (i % 2 == 0 && i > 0)
            at({i * step, y + 0.42, 0, "3", i == 2 ? 'h' : 'c'});
    }
}

namespace {

// Bubbles in five colours, the launcher's next two and its aim.
constexpr TileLook kBubbleLegend[] = {
    {'r', Look::Ball, 0xfff44336, 0, nullptr, 0.03},
    {'y', Look::Ball, 0xffffeb3b, 0, nullptr, 0.03},
    {'g', Look::Ball, 0xff4caf50, 0, nullptr, 0.03},
    {'b', Look::Ball, 0xff2196f3, 0, nullptr, 0.03},
    {'m', Look::Ball, 0xffe040fb, 0, nullptr, 0.03},
};
// Six rows of eight with '.' for gaps; Bubbles paints it into the top 60% of the screen.
constexpr Board kBubbleRows{"rrybbgmm|ryybggmr|bbgmryyb|gm.rr.bb|g...r..b|....r...", kBubbleLegend};
constexpr Shape kLauncher[] = {
    {Form::Line, 0.5, 0.9, 0.3, 0.55, 0, 0xb4ffffff, 0.012},
    {Form::Ball, 0.5, 0.9, 0.06, 0, 0xffffeb3b},
    {Form::Ball, 0.32, 0.93, 0.04, 0, 0xff2196f3},
};

// The table: cushions, cloth, pockets, the racked balls, the cue ball and the cue.
constexpr Shape kPool[] = {
    {Form::Rect, 0, 0, 1, 1, 0xff4e342e},
    {Form::Rect, 0.08, 0.06, 0.84, 0.88, 0xff2e7d32},
    {Form::Circle, 0.08, 0.06, 0.06, 0, 0xff000000},
    {Form::Circle, 0.92, 0.06, 0.06, 0, 0xff000000},
    {Form::Circle, 0.08, 0.5, 0.06, 0, 0xff000000},
    {Form::Circle, 0.92, 0.5, 0.06, 0, 0xff000000},
    {Form::Circle, 0.08, 0.94, 0.06, 0, 0xff000000},
    {Form::Circle, 0.92, 0.94, 0.06, 0, 0xff000000},
    {Form::Ball, 0.500, 0.330, 0.036, 0, 0xfffdd835},
    {Form::Ball, 0.461, 0.278, 0.036, 0, 0xff1976d2},
    {Form::Ball, 0.539, 0.278, 0.036, 0, 0xffd32f2f},
    {Form::Ball, 0.422, 0.226, 0.036, 0, 0xff6a1b9a},
    {Form::Ball, 0.500, 0.226, 0.036, 0, 0xfff57c00},
    {Form::Ball, 0.578, 0.226, 0.036, 0, 0xff2e7d32},
    {Form::Ball, 0.383, 0.174, 0.036, 0, 0xfffdd835},
    {Form::Ball, 0.461, 0.174, 0.036, 0, 0xff1976d2},
    {Form::Ball, 0.539, 0.174, 0.036, 0, 0xffd32f2f},
    {Form::Ball, 0.617, 0.174, 0.036, 0, 0xff6a1b9a},
    {Form::Line, 0.54, 0.7, 0.5, 0.33, 0, 0x8cffffff, 0.006},
    {Form::Line, 0.555, 0.78, 0.6, 1.1, 0, 0xffd7b07a, 0.02},
    {Form::Ball, 0.54, 0.7, 0.036, 0, 0xfff5f5f5},
};

} // namespace

void Bubbles(QPainter& p, const QRectF& r, Rng&, int) {
    FillVertical(p, r, QColor(0x31, 0x1b, 0x92), QColor(0x7b, 0x1f, 0xa2));
    PaintBoard(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.6), kBubbleRows);
    // Painted after the bubble rows and over the whole rect, not just the top 60%.
    PaintShapes(p, r, kLauncher);
}

void Billiards(QPainter& p, const QRectF& r, Rng&, int) {
    PaintShapes(p, r, kPool);
}

void Darts(QPainter& p, const QRectF& r, Rng&, int) {
    FillVertical(p, r, QColor(0x37, 0x47, 0x4f), QColor(0x1c, 0x25, 0x2a));
    const QPointF c = r.center();
    // Board radius is 44% of the shorter side; every ring and dart below scales from it.
    const qreal radius = std::min(r.width(), r.height()) * 0.44;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x11, 0x11));
    // A dark disc out to the full radius leaves a band outside the outermost ring.
    p.drawEllipse(c, radius, radius);
    // Twenty 18° wedges in alternating colours; QPainter counts pie angles in sixteenths of a
    // degree, counter-clockwise from three o'clock, so starting at 81° centres the first wedge on
    // straight up.
    const auto ring = [&](qreal outer, const QColor& even, const QColor& odd) {
        for (int k = 0; k < 20; ++k) {
            p.setBrush(k % 2 ? odd : even);
            const QRectF box(c.x() - outer, c.y() - outer, outer * 2, outer * 2);
            p.drawPie(box, static_cast<int>((81 + k * 18) * 16), 18 * 16);
        }
    };
    const QColor red(0xd3, 0x2f, 0x2f), green(0x2e, 0x7d, 0x32), dark(0x21, 0x21, 0x21),
        cream(0xf5, 0xe6, 0xc8);
    // Each smaller ring paints over the middle of the one before, so only a band of each survives:
    // red and green from 0.74 to 0.8 of the radius, dark and cream down to 0.5, red and green from
    // 0.45 to 0.5, and dark and cream inside that.
    ring(radius * 0.8, red, green);
    ring(radius * 0.74, dark, cream);
    ring(radius * 0.5, red, green);
    ring(radius * 0.45, dark, cream);
    p.setBrush(green);
    // Outer bull first, then the inner bull over it.
    p.drawEllipse(c, radius * 0.09, radius * 0.09);
    p.setBrush(red);
    p.drawEllipse(c, radius * 0.04, radius * 0.04);
    // Dart tips as offsets from the centre in board radii; each shaft runs 0.3 radius right and
    // 0.25 down to a triangular flight.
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

// Draws 27 stickers, each with a colour index from rng.Range(0, 5), so every call takes 27 values
// from rng.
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
    // Edge vectors of length s: straight up, and down-right and down-left at 30° below level
    // (0.87, 0.5).
    const QPointF up(0, -s), right(s * 0.87, s * 0.5), left(-s * 0.87, s * 0.5);
    // Each face: an origin corner and two edge vectors.
    struct Face {
        QPointF origin, u, v;
        int shade;
    };
    // shade is QColor::darker's factor: 100 leaves a colour as it is, while 125 and 150 darken it
    // more.
    const std::array<Face, 3> faces{{{c + up, -left, -right, 100}, // top: from the back corner
                                     {c, left, -up, 125},          // left side
                                     {c, right, -up, 150}}};       // right side
    p.setPen(Qt::NoPen);
    for (const auto& f : faces) {
        // The whole face is filled dark first so the gaps between stickers show as lines.
        p.setBrush(QColor(0x12, 0x12, 0x12));
        p.drawPolygon(QPolygonF{f.origin, f.origin + f.u, f.origin + f.u + f.v, f.origin + f.v});
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Sticker (i, j) starts 0.08 of a cell into its cell and spans 0.84 of a cell
                // along each edge, leaving 0.16 of a cell between neighbours.
                const QPointF a = f.origin + f.u * ((i + 0.08) / 3) + f.v * ((j + 0.08) / 3);
                const QPointF du = f.u * (0.84 / 3), dv = f.v * (0.84 / 3);
                p.setBrush(kColors[static_cast<size_t>(rng.Range(0, 5))].darker(f.shade));
                p.drawPolygon(QPolygonF{a, a + du, a + du + dv, a + dv});
            }
        }
    }
}

namespace {

// A layout of tiles: dots, bamboo, flowers and winds as glyphs on ivory tablets.
constexpr TileLook kMahjongLegend[] = {
    {'a', Look::Tablet, 0xfffffde7, 0xffbcaaa4, "●", 0.04},
    {'b', Look::Tablet, 0xfffffde7, 0xffbcaaa4, "●●", 0.04},
    {'c', Look::Tablet, 0xfffffde7, 0xffbcaaa4, "‖", 0.04},
    {'d', Look::Tablet, 0xfffffde7, 0xffbcaaa4, "✿", 0.04},
    {'e', Look::Tablet, 0xfffffde7, 0xffbcaaa4, "♦", 0.04},
    {'f', Look::Tablet, 0xfffffde7, 0xffbcaaa4, "♣", 0.04},
};
// Six rows of eight; '.' leaves the end cells of the first and last rows empty and one cell in
// each of the third and fourth rows.
constexpr Board kMahjong{".abcdef.|aedfbcad|cfab.ead|bdce.fcb|fadbcedf|.ecfabd.", kMahjongLegend};

} // namespace

void Mahjong(QPainter& p, const QRectF& r, Rng&, int) {
    FillVertical(p, r, QColor(0x1b, 0x5e, 0x20), QColor(0x0b, 0x2e, 0x10));
    // Margins of 3% of the width at the sides and 5% of the height at top and bottom.
    PaintBoard(
        p, r.adjusted(r.width() * 0.03, r.height() * 0.05, -r.width() * 0.03, -r.height() * 0.05),
        kMahjong);
}

} // namespace disc::sample::scenes
