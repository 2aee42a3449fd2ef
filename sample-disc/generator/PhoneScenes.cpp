/*
 * Draws a mobile handset and what its screen shows. PaintHandset looks up the style's layout in
 * kHandsetShapes, scales it to the body rectangle, paints shells, bezel and keypad, and returns
 * the screen rectangle. PaintPhoneScreen then paints a status bar into that rectangle, and below
 * it either the scene kScenes lists for the art, driven by an Rng seeded from `seed`, or the idle
 * home screen when the art has none. Both bracket their drawing in save and restore.
 */
#include "sample-disc/generator/PhoneScenes.h"

#include "sample-disc/generator/ScreenScenes.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace disc::sample {

namespace {

void Key(QPainter& p, const QRectF& k, const QColor& color, const QString& label) {
    QLinearGradient g(k.topLeft(), k.bottomLeft());
    g.setColorAt(0, color.lighter(130));
    g.setColorAt(1, color.darker(115));
    // Outline width follows the key height with a half-pixel floor; corner radii of 35% of the
    // height make short keys nearly pill-shaped.
    p.setPen(QPen(color.darker(170), std::max<qreal>(0.5, k.height() * 0.04)));
    p.setBrush(g);
    p.drawRoundedRect(k, k.height() * 0.35, k.height() * 0.35);
    // Keys under nine pixels tall get no label; at that height the 62% font would be below about
    // 5.6 pixels.
    if (!label.isEmpty() && k.height() >= 9) {
        p.setPen(color.lightness() > 128 ? QColor(0x21, 0x21, 0x21) : QColor(0xf5, 0xf5, 0xf5));
        p.setFont(PixelFont(k.height() * 0.62, true));
        p.drawText(k, Qt::AlignCenter, label);
    }
}

// Soft keys, navigation key and as many rows of the number pad as fit into `area`.
void Keypad(QPainter& p, const QRectF& area, const QColor& body, int rowsWanted) {
    // Keys contrast with the body: a body lighter than 140 gets dark grey keys, any other body
    // pale grey.
    const QColor keyColor =
        body.lightness() > 140 ? QColor(0x60, 0x64, 0x70) : QColor(0xd8, 0xdc, 0xe0);
    const qreal w = area.width();
    // The navigation key's radius is the smaller of 16% of the width and 18% of the height. The
    // soft keys sit beside its upper half and the green and red call keys beside its lower half.
    const qreal navRadius = std::min(w * 0.16, area.height() * 0.18);
    const QPointF nav(area.center().x(), area.top() + navRadius * 1.1);
    Key(p, QRectF(area.left() + w * 0.04, nav.y() - navRadius * 0.7, w * 0.24, navRadius * 0.6),
        keyColor, {});
    Key(p, QRectF(area.right() - w * 0.28, nav.y() - navRadius * 0.7, w * 0.24, navRadius * 0.6),
        keyColor, {});
    Key(p, QRectF(area.left() + w * 0.04, nav.y() + navRadius * 0.15, w * 0.24, navRadius * 0.6),
        QColor(0x43, 0xa0, 0x47), {});
    Key(p, QRectF(area.right() - w * 0.28, nav.y() + navRadius * 0.15, w * 0.24, navRadius * 0.6),
        QColor(0xe5, 0x39, 0x35), {});
    QLinearGradient g(nav - QPointF(0, navRadius), nav + QPointF(0, navRadius));
    g.setColorAt(0, keyColor.lighter(130));
    g.setColorAt(1, keyColor.darker(130));
    p.setPen(QPen(keyColor.darker(180), std::max<qreal>(0.5, navRadius * 0.06)));
    p.setBrush(g);
    p.drawEllipse(nav, navRadius, navRadius * 0.85);
    p.setBrush(keyColor.darker(110));
    p.drawEllipse(nav, navRadius * 0.38, navRadius * 0.32);

    static const std::array<const char*, 12> kLabels{"1", "2", "3", "4", "5", "6",
                                                     "7", "8", "9", "*", "0", "#"};
    const qreal top = nav.y() + navRadius * 1.05;
    // Each row gets an even share of the height left below the navigation key, but no more than
    // 20% of the width: 100 pixels left, 4 rows and width 100 give min(25, 20) = 20. With no
    // height left, rows comes out zero or negative and no number keys are drawn.
    const qreal keyH = std::min((area.bottom() - top) / rowsWanted, w * 0.2);
    const int rows =
        std::min(rowsWanted, static_cast<int>((area.bottom() - top) / std::max<qreal>(1, keyH)));
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < 3; ++c) {
            const QRectF k(area.left() + w * (0.05 + c * 0.31), top + row * keyH + keyH * 0.1,
                           w * 0.28, keyH * 0.8);
            // A row-major index into the twelve labels; it stays in range for up to four rows, the
            // most any kHandsetShapes entry asks for.
            Key(p, k, keyColor, QString::fromLatin1(kLabels[static_cast<size_t>(row * 3 + c)]));
        }
    }
}

void StatusBar(QPainter& p, const QRectF& bar) {
    FillVertical(p, bar, QColor(0x26, 0x32, 0x38), QColor(0x10, 0x14, 0x18));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal h = bar.height();
    // Four signal bars, each 0.15 of the bar height taller than the last; their tops and heights
    // put all of them on one baseline 0.15 of the height above the bar's bottom.
    for (int k = 0; k < 4; ++k)
        p.drawRect(QRectF(bar.left() + h * (0.3 + k * 0.35), bar.bottom() - h * (0.25 + k * 0.15),
                          h * 0.22, h * (0.1 + k * 0.15)));
    const QRectF battery(bar.right() - h * 1.4, bar.top() + h * 0.25, h * 1.0, h * 0.5);
    p.setPen(QPen(Qt::white, std::max<qreal>(0.5, h * 0.08)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(battery);
    // The fill is inset by a tenth of the height on three sides and by 0.35 on the right, leaving
    // the right end of the outline empty.
    p.fillRect(battery.adjusted(h * 0.1, h * 0.1, -h * 0.35, -h * 0.1), QColor(0x76, 0xff, 0x03));
    if (h >= 8) {
        p.setPen(Qt::white);
        p.setFont(PixelFont(h * 0.7, true));
        p.drawText(bar, Qt::AlignCenter, QStringLiteral("12:45"));
    }
}

// The idle screen: wallpaper, clock, date and soft key labels.
void PaintHomeScreen(QPainter& p, const QRectF& r, uint32_t seed) {
    const Palette& palette = PaletteFor(seed);
    // The palette top is blended 35% towards dark blue and the bottom 40% towards black.
    FillVertical(p, r, Mix(palette.top, QColor(0x0d, 0x2b, 0x4e), 0.35),
                 Mix(palette.bottom, Qt::black, 0.4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    // Both ellipses are centred on bottom corners, so only a quarter of each falls inside r.
    p.drawEllipse(QPointF(r.right(), r.bottom()), r.width() * 0.8, r.width() * 0.6);
    p.drawEllipse(QPointF(r.left(), r.bottom()), r.width() * 0.5, r.width() * 0.35);
    p.setPen(Qt::white);
    p.setFont(PixelFont(r.width() * 0.26, true));
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.12, r.width(), r.height() * 0.3),
               Qt::AlignCenter, QStringLiteral("12:45"));
    p.setFont(PixelFont(r.width() * 0.09));
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.42, r.width(), r.height() * 0.12),
               Qt::AlignCenter, QStringLiteral("Вт, 14 марта"));
    // The soft key labels sit in a strip 12% of the height at the bottom, inset from the sides by
    // 30% of the strip height.
    const qreal bar = r.height() * 0.12;
    p.setFont(PixelFont(bar * 0.55, true));
    p.drawText(QRectF(r.left() + bar * 0.3, r.bottom() - bar, r.width(), bar),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Меню"));
    p.drawText(QRectF(r.left(), r.bottom() - bar, r.width() - bar * 0.3, bar),
               Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Имена"));
}

// Where each handset's shell parts, screen and keys sit, in shares of its body.
struct HandsetShape {
    // Every rectangle in an entry is a share of the body, 0 to 1 on each axis, which PaintHandset
    // scales to its body rectangle.
    HandsetStyle style;
    std::array<QRectF, 2> shells; // back to front; an empty one is not drawn
    QRectF screen;
    QRectF keys;
    int keyRows;
};
// clang-format off
const HandsetShape kHandsetShapes[] = {
    {HandsetStyle::Flip, {{{0, 0, 1, 0.47}, {0, 0.5, 1, 0.5}}}, {0.1, 0.07, 0.8, 0.34}, {0.04, 0.54, 0.92, 0.43}, 4},
    {HandsetStyle::Slider, {{{0.03, 0.3, 0.94, 0.7}, {0, 0, 1, 0.72}}}, {0.08, 0.08, 0.84, 0.45}, {0.07, 0.74, 0.86, 0.24}, 2},
    {HandsetStyle::Smartphone, {{{0, 0, 1, 1}, {}}}, {0.07, 0.08, 0.86, 0.56}, {0.05, 0.67, 0.9, 0.3}, 2},
    {HandsetStyle::BigButtons, {{{0, 0, 1, 1}, {}}}, {0.14, 0.1, 0.72, 0.3}, {0.05, 0.44, 0.9, 0.49}, 4},
    {HandsetStyle::DualSim, {{{0, 0, 1, 1}, {}}}, {0.1, 0.1, 0.8, 0.4}, {0.05, 0.53, 0.9, 0.41}, 4},
    {HandsetStyle::Candybar, {{{0, 0, 1, 1}, {}}}, {0.1, 0.1, 0.8, 0.4}, {0.05, 0.53, 0.9, 0.41}, 4},
};
// clang-format on

// Which scene each game or program shows.
struct SceneEntry {
    Art art;
    scenes::Scene scene;
};

// clang-format off
constexpr SceneEntry kScenes[] = {
    {Art::Chess, scenes::Chess},                 {Art::Snake, scenes::Snake},                 {Art::Blocks, scenes::Blocks},
    {Art::Bricks, scenes::Bricks},               {Art::Racing, scenes::Racing},               {Art::Space, scenes::Space},
    {Art::Air, scenes::Air},                     {Art::SeaBattle, scenes::SeaBattle},         {Art::Island, scenes::Island},
    {Art::Platform, scenes::Platform},           {Art::Cards, scenes::Cards},                 {Art::Football, scenes::Football},
    {Art::Hockey, scenes::Hockey},               {Art::Tennis, scenes::Tennis},               {Art::Golf, scenes::Golf},
    {Art::Fishing, scenes::Fishing},             {Art::Maze, scenes::Maze},                   {Art::Fifteen, scenes::Fifteen},
    {Art::Sudoku, scenes::Sudoku},               {Art::Mines, scenes::Mines},                 {Art::Bubbles, scenes::Bubbles},
    {Art::City, scenes::City},                   {Art::Billiards, scenes::Billiards},         {Art::Darts, scenes::Darts},
    {Art::TicTacToe, scenes::TicTacToe},         {Art::Cube, scenes::Cube},
    {Art::Forest, scenes::Forest},               {Art::Castle, scenes::Castle},               {Art::Tanks, scenes::Tanks},
    {Art::Mahjong, scenes::Mahjong},             {Art::Farm, scenes::Farm},                   {Art::AppList, scenes::AppList},
    {Art::AppCalculator, scenes::AppCalculator}, {Art::AppMap, scenes::AppMap},               {Art::AppReader, scenes::AppReader},
    {Art::AppClock, scenes::AppClock},           {Art::AppChat, scenes::AppChat},             {Art::AppFiles, scenes::AppFiles},
};
// clang-format on

scenes::Scene SceneFor(Art art) {
    // A linear search; an art without an entry gets nullptr, which PaintPhoneScreen turns into the
    // home screen.
    for (const SceneEntry& e : kScenes) {
        if (e.art == art)
            return e.scene;
    }
    return nullptr;
}

} // namespace

QRectF PaintHandset(QPainter& p, const QRectF& b, HandsetStyle style, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = b.width(), h = b.height();
    const qreal round = w * 0.16;
    // Each shell is drawn twice: first as a translucent black shadow offset right and down by 4%
    // and 5% of the width, then as the body with a light-to-dark gradient from left to right.
    const auto shell = [&](const QRectF& part) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(part.translated(w * 0.04, w * 0.05), round, round);
        QLinearGradient g(part.topLeft(), part.topRight());
        g.setColorAt(0, color.lighter(140));
        g.setColorAt(0.45, color);
        g.setColorAt(1, color.darker(160));
        p.setPen(QPen(color.darker(220), std::max<qreal>(0.6, w * 0.012)));
        p.setBrush(g);
        p.drawRoundedRect(part, round, round);
    };

    // The style must have an entry in kHandsetShapes, because the find_if result is dereferenced
    // without a comparison to the end.
    const HandsetShape& shape =
        *std::find_if(std::begin(kHandsetShapes), std::end(kHandsetShapes),
                      [style](const HandsetShape& h) { return h.style == style; });
    const auto part = [&](const QRectF& share) {
        return QRectF(b.left() + share.left() * w, b.top() + share.top() * h, share.width() * w,
                      share.height() * h);
    };
    // Shells paint in array order, so the second, front shell covers the first; single-shell
    // styles leave the second rectangle empty.
    for (const QRectF& s : shape.shells)
        if (!s.isEmpty())
            shell(part(s));
    // The hinge strip spans 0.455 to 0.515 of the height and covers the gap between the halves at
    // 0.47 to 0.5.
    if (style == HandsetStyle::Flip) // the hinge
        p.fillRect(part({0.1, 0.455, 0.8, 0.06}), color.darker(200));
    const QRectF screen = part(shape.screen), keys = part(shape.keys);
    // Earpiece above the screen and a dark bezel around it.
    p.setPen(Qt::NoPen);
    p.setBrush(color.darker(250));
    // The earpiece is centred on the body and is 24% of its width; its top sits 4.5% of the body
    // height above the screen.
    p.drawRoundedRect(
        QRectF(b.center().x() - w * 0.12, screen.top() - h * 0.045, w * 0.24, h * 0.015), h * 0.007,
        h * 0.007);
    // The bezel reaches 3% of the body width beyond the screen; the returned rectangle is the
    // screen without it.
    const qreal bezel = w * 0.03;
    p.setBrush(QColor(0x10, 0x10, 0x14));
    p.drawRoundedRect(screen.adjusted(-bezel, -bezel, bezel, bezel), bezel * 1.5, bezel * 1.5);
    if (style == HandsetStyle::DualSim) {
        p.setBrush(QColor(0xff, 0xc1, 0x07));
        p.drawEllipse(QPointF(b.left() + w * 0.12, b.top() + h * 0.05), w * 0.03, w * 0.03);
        p.setBrush(QColor(0x29, 0xb6, 0xf6));
        p.drawEllipse(QPointF(b.left() + w * 0.2, b.top() + h * 0.05), w * 0.03, w * 0.03);
    }
    Keypad(p, keys, color, shape.keyRows);
    p.restore();
    return screen;
}

void PaintPhoneScreen(QPainter& p, const QRectF& screen, Art art, int variant, uint32_t seed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(screen);
    // The status bar is 7% of the screen height but never under 4 pixels; the scene area is
    // everything below it.
    const qreal barHeight = std::max<qreal>(4, screen.height() * 0.07);
    StatusBar(p, QRectF(screen.left(), screen.top(), screen.width(), barHeight));
    const QRectF area(screen.left(), screen.top() + barHeight, screen.width(),
                      screen.height() - barHeight);
    if (const scenes::Scene scene = SceneFor(art)) {
        // A fresh Rng is seeded on every call, so a given art, variant and seed repeat the same
        // scene.
        Rng rng(seed);
        p.save();
        // The inner clip keeps the scene out of the status bar; the nested restore lifts it before
        // the glass layer is drawn.
        p.setClipRect(area);
        scene(p, area, rng, variant);
        p.restore();
    } else {
        PaintHomeScreen(p, area, seed);
    }
    // A faint glass reflection across the top.
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    // Drawn last, over both the status bar and the scene; it fades from faint white at the
    // top-left corner to clear at 45% of the way along the diagonal.
    glass.setColorAt(0, QColor(255, 255, 255, 40));
    glass.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.fillRect(screen, glass);
    p.restore();
}

} // namespace disc::sample
