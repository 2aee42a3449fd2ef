// Action and adventure game screens. Each look is one row of a table: a sky and ground, a few
// backdrop layers, shapes (Shapes.h) and pixel sprites (TileBoards.h) placed in shares of the
// screen, and the score line.

#include "sample-disc/generator/ScreenScenes.h"
#include "sample-disc/generator/Shapes.h"
#include "sample-disc/generator/TileBoards.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace disc::sample::scenes {

namespace {

// One colour legend for every sprite: a small letter is a pixel, a capital a raised block.
constexpr TileLook kPixels[] = {
    {'k', Look::Fill, 0xff141414},  {'w', Look::Fill, 0xfffafafa},  {'r', Look::Fill, 0xffe53935},
    {'o', Look::Fill, 0xffff9800},  {'y', Look::Fill, 0xffffeb3b},  {'g', Look::Fill, 0xff43a047},
    {'d', Look::Fill, 0xff1b5e20},  {'b', Look::Fill, 0xff1e88e5},  {'c', Look::Fill, 0xff4fc3f7},
    {'n', Look::Fill, 0xff6d4c41},  {'s', Look::Fill, 0xffffccbc},  {'e', Look::Fill, 0xff9e9e9e},
    {'p', Look::Fill, 0xff8e24aa},  {'t', Look::Fill, 0xffcfd8dc},  {'m', Look::Fill, 0xff7f1010},
    {'l', Look::Fill, 0xff9ccc65},  {'R', Look::Bevel, 0xffe53935}, {'O', Look::Bevel, 0xfffb8c00},
    {'Y', Look::Bevel, 0xfffdd835}, {'G', Look::Bevel, 0xff43a047}, {'C', Look::Bevel, 0xff00acc1},
    {'P', Look::Bevel, 0xff8e24aa}, {'N', Look::Bevel, 0xffa1887f},
};

// clang-format off
constexpr const char* kRedCar = "..rrrrrr..|.rkccccckr.|.rccccccr.|rrrrrrrrrr|ryrrkkrryr|rrrrrrrrrr|kkk....kkk";
constexpr const char* kBlueCar = "..bbbbbb..|.bkccccckb.|bbbbbbbbbb|bybbkkbbyb|bbbbbbbbbb|kkk....kkk";
constexpr const char* kBlackCar = "...kkkk....|..kkcckk...|kkkkkkkkkkk|kkkkkkkkkkk|.ee....ee..";
// Sprite rows run top to bottom, split by '|', one kPixels letter per pixel; the two invaders
// share one shape and differ only in the letter, which is all a recoloured sprite needs.
constexpr const char* kRedInvader = "..r.....r..|...r...r...|..rrrrrrr..|.rr.rrr.rr.|rrrrrrrrrrr|r.rrrrrrr.r|r.r.....r.r|...rr.rr...";
constexpr const char* kGreenInvader = "..g.....g..|...g...g...|..ggggggg..|.gg.ggg.gg.|ggggggggggg|g.ggggggg.g|g.g.....g.g|...gg.gg...";
constexpr const char* kRocket = "....w....|...cwc...|...ccc...|..ccccc..|.cccbccc.|ccc.o.ccc|cc..y..cc";
constexpr const char* kSaucer = "...ccc...|..ccccc..|.ttttttt.|ttetetett|.eeeeeee.";
constexpr const char* kGreenPlane = "....d....|....g....|ggggggggg|gggggggggg|....g....|....g....|..ggggg..";
constexpr const char* kGreyPlane = "....t....|...tct...|....t....|ttttttttt|ttttttttt|....t....|..ttttt..|....e....";
constexpr const char* kShip = "....k....|...wkw...|..wwkww..|.wwwkwww.|....k....|nnnnnnnnnn|.nnnnnnnn.|..nnnnnn..";
constexpr const char* kPalm = ".ddd.ddd.|dd.ddd.dd|d..dnd..d|....n....|....n....|...n.....|...n.....|..nn.....";
constexpr const char* kChest = ".nnnnnn.|nyyyyyyn|nnnnnnnn|nnnyynnn|nnnnnnnn";
constexpr const char* kNinja = "..kkk.|.kkwk.|..kk..|kkkkkk|r.kk..|..kk..|.k..k.|k....k";
constexpr const char* kMouse = ".ee..|eeee.|eeeek|eeeee|.e.e.";
constexpr const char* kCat = "o...o.....|oo.oo.....|ookoo.....|ooooo.oooo|..oooooooo|..oooooooo|..o.o..o.o";
constexpr const char* kCheese = "....y|..yyy|yyyky|ykyyy";
constexpr const char* kFisher = "..n..|.sss.|.sss.|ggggg|ggggg|ggggg|nnnnnnnnn|.nnnnnnn.";
constexpr const char* kFish = "..oo...o|.oooo.oo|oko.ooo.|.oooo.oo|..oo...o";
constexpr const char* kGreyFish = "..ee...e|.eeee.ee|eke.eee.|.eeee.ee|..ee...e";
constexpr const char* kSoldier = "..ss..|..ss..|bbbbb.|bbbbbk|bbbb..|.bb...|.b.b..|.b.b..";
constexpr const char* kZombie = "..ll..|..lk..|ddddll|dddd..|dddd..|.dd...|.d.d..|.d..d.";
constexpr const char* kHedgehog = "..n.n.n...|.nnnnnnn..|nnnnnnnnss|nnnnnnnssk|.nnnnnnss.|..k...k...";
constexpr const char* kCastle = "k.k.....k.k.....k.k|kkk..k.kkkk.k..kkk|kkk..kkkkkkkkk..kkk|kkkkkkkkykkkkkkkkkk|kkykkkkkkkkkkkkkykk|kkkkkkkkkkkkkkkkkkk|kkkkkkkkkkkkkkkkkkk|kkkkkkkk...kkkkkkkk|kkkkkkkk...kkkkkkkk";
constexpr const char* kBarn = "....mmmm....|..mmmmmmmm..|mmmmmmmmmmmm|rrrrrrrrrrrr|rrrrwwwwrrrr|rrrrwmmwrrrr|rrrrwwwwrrrr|rrrrwmmwrrrr";
constexpr const char* kHen = ".wr.|wwwo|www.|.ww.|.yy.";
// Only capitals, so every brick takes the legend's Bevel look rather than Fill.
constexpr const char* kBricks = "RRRRRRRR|OOOOOOOO|YYYYYYYY|GG.GGG.G|C.CC..CC|P.P.PP..";
// clang-format on

// A sprite fitted into its box (shares of the screen), repeated `count` times `step` apart.
struct Sprite {
    const char* pixels;
    // Left, top, width and height as shares of the screen rect, so one table serves any screen
    // size.
    qreal x, y, w, h;
    // Copies go rightwards, copy k with its left edge at x + k*step; the red invader row, x 0.08
    // and step 0.17, puts five copies at 0.08, 0.25, 0.42, 0.59 and 0.76 of the width, the last
    // ending at 0.89.
    int count = 1;
    qreal step = 0;
};

// Up to three of these paint a stage's backdrop; None fills unused slots, and PaintStage holds
// Scope back until after the sprites so its mask covers them.
enum class Layer { None, Stars, Hills, Skyline, Pines, Waves, Road, Grid, Scope };

struct Stage {
    QRgb skyTop, skyBottom;
    qreal horizon; // share of the height where the ground begins; 1: no ground
    QRgb groundTop, groundBottom;
    // Entries left out of a brace list become Layer::None, the first enumerator, so {Layer::Waves}
    // paints one layer and {} paints none.
    std::array<Layer, 3> layers;
    // A value of 0 here is a fully transparent colour.
    QRgb far, light; // the backdrop layers' colour and their lights
    std::span<const Shape> scenery;
    std::span<const Sprite> sprites;
    // Defaults to empty, so a stage written with ten values, like the fishing one, draws no score
    // line.
    std::span<const Shape> hud = {};
};

constexpr QRgb kHudYellow = 0xffffe082, kWhite = 0xffffffff;

// Short white strokes on random spots of `r`: light on water, wind.
void Ripples(QPainter& p, const QRectF& r, Rng& rng, int count) {
    // The stroke width grows as r.width()/160 but never drops below 0.7, and alpha 110 lets the
    // colour underneath show through.
    p.setPen(QPen(QColor(255, 255, 255, 110), std::max<qreal>(0.7, r.width() / 160)));
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
        p.drawLine(at, at + QPointF(r.width() * 0.05, 0));
    }
}

void PaintLayer(QPainter& p, const QRectF& r, Rng& rng, const Stage& s, Layer layer) {
    // The horizon share becomes a y coordinate; sky and ground are the parts of r above and below
    // it.
    const qreal horizon = r.top() + r.height() * s.horizon;
    const QRectF sky = Above(r, horizon), ground = Below(r, horizon);
    const QColor far = QColor::fromRgba(s.far), light = QColor::fromRgba(s.light);
    const qreal cx = r.center().x();
    // No pen and the far brush by default, so the hills and the road surface take the backdrop
    // colour.
    p.setPen(Qt::NoPen);
    p.setBrush(far);
    switch (layer) {
    case Layer::None:
        break;
    case Layer::Stars:
        PaintStars(p, sky, rng, 35);
        break;
    case Layer::Waves:
        Ripples(p, ground, rng, 14);
        break;
    case Layer::Hills:
        // Three ellipses centred on the horizon at 0.1, 0.5 and 0.9 of the width, each 0.32 of the
        // width in radius; heights alternate 0.3, 0.42, 0.3 of the sky, so the middle one stands
        // tallest, and their lower halves reach down over the ground.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(r.left() + r.width() * (0.1 + 0.4 * i), horizon),
                          r.width() * 0.32, sky.height() * (0.3 + 0.12 * (i % 2)));
        break;
    case Layer::Skyline:
        PaintSkyline(p, sky, rng, sky.height() * 0.7, far, light, 0.3);
        break;
    case Layer::Pines:
        for (int row = 0; row < 3; ++row) {
            // The rows are blended by Mix between skyBottom and far with weights 1/3, 2/3 and 1.
            p.setBrush(Mix(QColor::fromRgba(s.skyBottom), far, (row + 1) / 3.0));
            // Each row stands 30% of the ground height lower than the last, and its trees are
            // taller: 0.2, 0.3 and 0.4 of the screen height.
            const qreal base = horizon + ground.height() * 0.3 * row,
                        h = r.height() * (0.2 + 0.1 * row);
            // The first tree starts up to a tenth of the width left of r, so the row has no even
            // edge, and each step is 0.12 plus 0.1·Unit() of the width.
            for (qreal x = r.left() - rng.Unit() * r.width() * 0.1; x < r.right();
                 x += r.width() * (0.12 + rng.Unit() * 0.1))
                p.drawPolygon(QPolygonF{{x, base - h}, {x + h * 0.35, base}, {x - h * 0.35, base}});
            // Filling everything below the base in the row's colour hides the tree feet, and the
            // next, lower row is painted over it.
            p.drawRect(Below(r, base));
        }
        break;
    case Layer::Road: {
        // edge(t, side) maps depth t, 0 at the horizon and 1 at the bottom, and a sideways factor
        // to a point; the half-width grows from 0.03 to 0.63 of the width, so at t = 1 the road is
        // wider than the screen.
        const auto edge = [&](qreal t, qreal side) {
            return QPointF(cx + side * r.width() * (0.03 + 0.6 * t), horizon + ground.height() * t);
        };
        p.drawPolygon(QPolygonF{edge(0, -1), edge(0, 1), edge(1, 1), edge(1, -1)});
        for (int k = 0; k < 10; ++k) {
            // The exponent 1.6 crowds segments toward the horizon, and each covers only the first
            // half of its tenth, leaving gaps: k = 5 spans t 0.330 to 0.384, k = 9 spans 0.845 to
            // 0.921.
            const qreal t0 = std::pow(k / 10.0, 1.6), t1 = std::pow((k + 0.5) / 10.0, 1.6);
            // The kerbs on both sides and the dashes down the middle.
            for (const auto& [from, to] :
                 {std::pair(-1.0, -1.06), std::pair(1.0, 1.06), std::pair(-0.025, 0.025)}) {
                // Only the middle pair has from between -1 and 0, so only the dashes take the
                // light colour; both kerbs are red.
                p.setBrush(from < 0 && from > -1 ? light : QColor(0xd3, 0x2f, 0x2f));
                p.drawPolygon(
                    QPolygonF{edge(t0, from), edge(t1, from), edge(t1, to), edge(t0, to)});
            }
        }
        break;
    }
    case Layer::Grid:
        p.setPen(QPen(light, std::max<qreal>(0.8, r.width() / 200)));
        for (int k = 1; k <= 8; ++k) {
            // Squaring k/8 packs lines near the horizon: k = 1 lies 1/64 of the ground height
            // below it, k = 4 a quarter, k = 8 at the bottom.
            const qreal y = horizon + ground.height() * std::pow(k / 8.0, 2);
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
        // Thirteen rays fan out from the centre of the horizon, a quarter width apart at the
        // bottom; the outer ones end 1.5 widths out, beyond the sides.
        for (int k = -6; k <= 6; ++k)
            p.drawLine(QPointF(cx, horizon), QPointF(cx + k * r.width() * 0.25, r.bottom()));
        break;
    case Layer::Scope: {
        const qreal radius = std::min(r.width(), r.height()) * 0.38;
        // The rect and the circle in one path under the odd-even rule fill only what lies outside
        // the circle, leaving a clear lens whose radius is 0.38 of the shorter side.
        QPainterPath mask;
        mask.addRect(r);
        mask.addEllipse(r.center(), radius, radius);
        mask.setFillRule(Qt::OddEvenFill);
        p.fillPath(mask, far);
        // The cross uses far with a width of radius/30, at least 1, and a light dot of radius/18
        // marks the centre.
        p.setPen(QPen(far, std::max<qreal>(1, radius / 30)));
        p.drawLine(r.center() - QPointF(radius, 0), r.center() + QPointF(radius, 0));
        p.drawLine(r.center() - QPointF(0, radius), r.center() + QPointF(0, radius));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(r.center(), radius / 18, radius / 18);
        break;
    }
    }
}

void PaintStage(QPainter& p, const QRectF& r, Rng& rng, const Stage& s) {
    const qreal horizon = r.top() + r.height() * s.horizon;
    // With horizon 1 the ground part is empty and the gradient covers the whole screen as sky.
    FillVertical(p, Above(r, horizon), QColor::fromRgba(s.skyTop), QColor::fromRgba(s.skyBottom));
    FillVertical(p, Below(r, horizon), QColor::fromRgba(s.groundTop),
                 QColor::fromRgba(s.groundBottom));
    // Layers paint in listed order over the gradients and under the scenery, each random layer
    // drawing from the same rng in turn.
    for (const Layer layer : s.layers)
        if (layer != Layer::Scope)
            PaintLayer(p, r, rng, s, layer);
    PaintShapes(p, r, s.scenery);
    // Copy k goes to left edge x + k*step of the width, with top, width and height taken straight
    // from the shares; every sprite reads its colours from the one kPixels legend.
    for (const Sprite& sprite : s.sprites)
        for (int k = 0; k < sprite.count; ++k)
            PaintBoard(p,
                       QRectF(r.left() + r.width() * (sprite.x + k * sprite.step),
                              r.top() + r.height() * sprite.y, r.width() * sprite.w,
                              r.height() * sprite.h),
                       Board{sprite.pixels, kPixels});
    // Scope comes after the sprites so its mask darkens them outside the lens, and before the hud
    // so the score line stays on top.
    if (std::find(s.layers.begin(), s.layers.end(), Layer::Scope) != s.layers.end())
        PaintLayer(p, r, rng, s, Layer::Scope);
    PaintShapes(p, r, s.hud);
}

// clang-format off
constexpr Shape kBricksScenery[] = {{Form::Rounded, 0.38, 0.88, 0.22, 0.05, 0xffcfd8dc}, {Form::Ball, 0.58, 0.66, 0.025, 0, kWhite}};
constexpr Sprite kBricksSprites[] = {{kBricks, 0, 0.12, 1, 0.33}};
constexpr Shape kBricksHud[] = {{Form::Text, 0.02, 0, 0.4, 0.08, kWhite, 0, 0, "1250"}, {Form::Text, 0.7, 0, 0.28, 0.08, 0xffff5252, 0, 0, "♥♥♥"}};

constexpr Shape kRaceHud[] = {{Form::Text, 0.7, 0.01, 0.28, 0.08, 0xff101010, 0, 0, "2/6"}, {Form::Text, 0.02, 0.9, 0.3, 0.08, 0xff101010, 0, 0, "186"}};
constexpr Shape kNightRaceHud[] = {{Form::Text, 0.7, 0.01, 0.28, 0.08, 0xff80ffff, 0, 0, "1/4"}, {Form::Text, 0.02, 0.9, 0.3, 0.08, 0xff80ffff, 0, 0, "214"}};
// Both racing looks share these cars; the blue one is smaller and higher up.
constexpr Sprite kRaceSprites[] = {{kBlueCar, 0.56, 0.5, 0.14, 0.1}, {kRedCar, 0.28, 0.72, 0.38, 0.24}};

constexpr Shape kPlanet[] = {{Form::Ball, 0.8, 0.2, 0.16, 0, 0xffef8a3a}, {Form::Rect, 0.495, 0.5, 0.014, 0.06, 0xffffeb3b}, {Form::Rect, 0.495, 0.62, 0.014, 0.06, 0xffffeb3b}};
// Three rows of five invaders, 0.1 of the height apart at the same 0.17 step, above the rocket.
constexpr Sprite kInvaders[] = {{kRedInvader, 0.08, 0.3, 0.13, 0.08, 5, 0.17}, {kGreenInvader, 0.08, 0.4, 0.13, 0.08, 5, 0.17}, {kGreenInvader, 0.08, 0.5, 0.13, 0.08, 5, 0.17}, {kRocket, 0.4, 0.78, 0.2, 0.16}};
constexpr Shape kSpaceHud[] = {{Form::Text, 0.02, 0, 0.4, 0.08, kWhite, 0, 0, "04720"}};
constexpr Shape kCrosshair[] = {{Form::Circle, 0.5, 0.4, 0.08, 0, 0, 0xff76ff03, 0.012}, {Form::Line, 0.37, 0.4, 0.63, 0.4, 0, 0xff76ff03, 0.012}, {Form::Line, 0.5, 0.27, 0.5, 0.53, 0, 0xff76ff03, 0.012}};
constexpr Sprite kSaucers[] = {{kSaucer, 0.1, 0.1, 0.16, 0.08}, {kSaucer, 0.34, 0.2, 0.2, 0.1}, {kSaucer, 0.62, 0.14, 0.26, 0.13}};

constexpr Shape kIslands[] = {{Form::Circle, 0.25, 0.3, 0.2, 0.09, 0xffffe082}, {Form::Circle, 0.25, 0.3, 0.17, 0.07, 0xff388e3c}, {Form::Circle, 0.75, 0.65, 0.2, 0.09, 0xffffe082}, {Form::Circle, 0.75, 0.65, 0.17, 0.07, 0xff388e3c}, {Form::Circle, 0.3, 0.55, 0.14, 0.04, 0xc8ffffff}, {Form::Circle, 0.7, 0.25, 0.12, 0.035, 0xc8ffffff}};
constexpr Sprite kPlanes[] = {{kGreenPlane, 0.15, 0.08, 0.18, 0.12, 3, 0.25}, {kGreyPlane, 0.36, 0.74, 0.28, 0.2}};
constexpr Shape kAirHud[] = {{Form::Rect, 0.495, 0.56, 0.012, 0.04, 0xffffeb3b}, {Form::Rect, 0.495, 0.64, 0.012, 0.04, 0xffffeb3b}, {Form::Text, 0.6, 0, 0.38, 0.08, kWhite, 0, 0, "x3"}};

constexpr Shape kCove[] = {{Form::Circle, 0.82, 0.12, 0.08, 0, 0xffffee58}, {Form::Circle, 0.32, 0.7, 0.27, 0.08, 0xffffe082}};
constexpr Sprite kCoveSprites[] = {{kPalm, 0.24, 0.38, 0.2, 0.3}, {kChest, 0.12, 0.6, 0.12, 0.08}, {kShip, 0.6, 0.26, 0.32, 0.26}};
constexpr Shape kGoldHud[] = {{Form::Text, 0.02, 0, 0.4, 0.08, kHudYellow, 0, 0, "$ 350"}};

constexpr Shape kRooftops[] = {{Form::Circle, 0.72, 0.22, 0.15, 0, 0xfffff9c4}, {Form::Rect, 0, 0.62, 0.26, 0.4, 0xff1a102a}, {Form::Rect, 0.36, 0.7, 0.26, 0.3, 0xff1a102a}, {Form::Rect, 0.72, 0.62, 0.3, 0.4, 0xff1a102a}};
constexpr Sprite kNinjaSprites[] = {{kNinja, 0.38, 0.36, 0.14, 0.18}};
constexpr Shape kNinjaHud[] = {{Form::Rect, 0.05, 0.04, 0.4, 0.035, 0xff101010}, {Form::Rect, 0.05, 0.04, 0.28, 0.035, 0xffe53935}};
constexpr Shape kKitchen[] = {{Form::Rect, 0.05, 0.45, 0.4, 0.045, 0xffa1887f}, {Form::Rect, 0.55, 0.3, 0.4, 0.045, 0xffa1887f}};
constexpr Sprite kKitchenSprites[] = {{kCheese, 0.12, 0.38, 0.1, 0.07}, {kCheese, 0.66, 0.23, 0.1, 0.07, 2, 0.15}, {kMouse, 0.22, 0.76, 0.14, 0.1}, {kCat, 0.55, 0.6, 0.36, 0.26}};

constexpr Shape kPond[] = {{Form::Circle, 0.2, 0.2, 0.07, 0, 0xffff8f00}, {Form::Rect, 0, 0.28, 1, 0.04, 0xff33691e}, {Form::Line, 0.42, 0.12, 0.42, 0.72, 0, 0xaaffffff, 0.006}, {Form::Line, 0.6, 0.26, 0.42, 0.12, 0, 0xff3e2723, 0.012}, {Form::Circle, 0.42, 0.33, 0.012, 0, 0xffe53935}};
constexpr Sprite kPondSprites[] = {{kFisher, 0.5, 0.18, 0.2, 0.16}, {kFish, 0.12, 0.56, 0.16, 0.08}, {kGreyFish, 0.42, 0.72, 0.18, 0.08}, {kFish, 0.7, 0.6, 0.2, 0.09}};

constexpr Shape kMafiaHud[] = {{Form::Text, 0.02, 0, 0.4, 0.08, kHudYellow, 0, 0, "$ 2500"}};
constexpr Sprite kMafiaSprites[] = {{kBlackCar, 0.3, 0.78, 0.44, 0.18}};
constexpr Shape kScopeHud[] = {{Form::Text, 0.6, 0.9, 0.38, 0.08, 0xff76ff03, 0, 0, "350 м"}};
constexpr Sprite kSniperSprites[] = {{kSoldier, 0.46, 0.52, 0.1, 0.14}};
constexpr Sprite kZombieSprites[] = {{kSoldier, 0.12, 0.74, 0.14, 0.22}, {kZombie, 0.5, 0.74, 0.14, 0.22, 3, 0.16}};
constexpr Shape kHealthHud[] = {{Form::Rect, 0.05, 0.04, 0.4, 0.035, 0xff212121}, {Form::Rect, 0.05, 0.04, 0.28, 0.035, 0xffe53935}};

constexpr Shape kGlade[] = {{Form::Circle, 0.2, 0.45, 0.015, 0, 0xffffff8d}, {Form::Circle, 0.7, 0.35, 0.015, 0, 0xffffff8d}, {Form::Circle, 0.85, 0.55, 0.015, 0, 0xffffff8d}, {Form::Circle, 0.4, 0.3, 0.015, 0, 0xffffff8d}};
constexpr Sprite kHedgehogSprites[] = {{kHedgehog, 0.34, 0.8, 0.24, 0.14}};
constexpr Shape kAppleHud[] = {{Form::Text, 0.02, 0, 0.4, 0.08, 0xff212121, 0, 0, "● 12"}};

constexpr Shape kMoon[] = {{Form::Circle, 0.2, 0.18, 0.1, 0, 0xfffff8e1}, {Form::Circle, 0.5, 1.05, 0.9, 0.25, 0xff2a0a3a}};
constexpr Sprite kCastleSprites[] = {{kCastle, 0.1, 0.44, 0.8, 0.44}};
constexpr Shape kHeartsHud[] = {{Form::Text, 0.02, 0, 0.4, 0.08, 0xffe53935, 0, 0, "♥♥♥"}};

constexpr Shape kFarmScenery[] = {{Form::Circle, 0.15, 0.12, 0.08, 0, 0xffffd54f}, {Form::Rect, 0, 0.7, 1, 0.06, 0xff8d6e63}, {Form::Rect, 0, 0.86, 1, 0.06, 0xff8d6e63}};
constexpr Sprite kFarmSprites[] = {{kBarn, 0.55, 0.2, 0.36, 0.3}, {kHen, 0.08, 0.5, 0.08, 0.1, 4, 0.11}};
constexpr Shape kCoinHud[] = {{Form::Text, 0.02, 0, 0.4, 0.08, 0xff33691e, 0, 0, "● 180"}};

// Values follow Stage's field order; horizon 1 with no layers leaves only the sky gradient behind
// the shapes and bricks, with far and light at 0.
constexpr Stage kBricksStage{0xff1a237e, 0xff020210, 1, 0, 0, {}, 0, 0, kBricksScenery, kBricksSprites, kBricksHud};
// Day and night share the cars: the day look has hills and a grey road with white dashes, the
// night look stars and a skyline, and each has its own hud colour.
constexpr Stage kRacingStages[] = {
    {0xff4fb8f0, 0xffd8f1ff, 0.38, 0xff43a047, 0xff388e3c, {Layer::Hills, Layer::Road}, 0xff606066, kWhite, {}, kRaceSprites, kRaceHud},
    {0xff050825, 0xff2a2250, 0.38, 0xff0d1612, 0xff0d1612, {Layer::Stars, Layer::Skyline, Layer::Road}, 0xff2a2a2e, 0xffcfcf90, {}, kRaceSprites, kNightRaceHud},
};
constexpr Stage kSpaceStages[] = {
    {0xff000010, 0xff140840, 1, 0, 0, {Layer::Stars}, 0, 0, kPlanet, kInvaders, kSpaceHud},
    {0xff000010, 0xff140840, 0.55, 0xff12002a, 0xff12002a, {Layer::Stars, Layer::Grid}, 0, 0xb4ff40ff, kCrosshair, kSaucers, kSpaceHud},
};
constexpr Stage kAirStage{0xff1976d2, 0xff0d47a1, 1, 0, 0, {}, 0, 0, kIslands, kPlanes, kAirHud};
constexpr Stage kIslandStage{0xff4fc3f7, 0xffe1f5fe, 0.35, 0xff0288d1, 0xff013a7a, {Layer::Waves}, 0, 0, kCove, kCoveSprites, kGoldHud};
constexpr Stage kPlatformStages[] = {
    {0xff311b92, 0xffff8a65, 1, 0, 0, {}, 0, 0, kRooftops, kNinjaSprites, kNinjaHud},
    {0xffe3f2fd, 0xffbbdefb, 0.86, 0xff8d6e63, 0xff6d4c41, {}, 0, 0, kKitchen, kKitchenSprites, kHeartsHud},
};
constexpr Stage kFishingStage{0xffffcc80, 0xfffff3e0, 0.32, 0xff4fa3d1, 0xff0b3d5c, {Layer::Waves}, 0, 0, kPond, kPondSprites};
// Only the second look lists Scope, and its skyline and scope share far and light, so the
// buildings and the mask take the same near-black.
constexpr Stage kCityStages[] = {
    {0xff1a0e08, 0xffe67e22, 0.85, 0xff3e2723, 0xff3e2723, {Layer::Skyline}, 0xff211510, 0xffffca28, {}, kMafiaSprites, kMafiaHud},
    {0xff90a4ae, 0xffeceff1, 0.9, 0xff546e7a, 0xff546e7a, {Layer::Skyline, Layer::Scope}, 0xff050505, 0xffff1744, {}, kSniperSprites, kScopeHud},
    {0xff1b3a1e, 0xffaed581, 0.82, 0xff37474f, 0xff37474f, {Layer::Skyline}, 0xff1e241e, 0xffc5e1a5, {}, kZombieSprites, kHealthHud},
};
// Pines blend toward far, and far equals the ground colour, so the lowest row of trees runs into
// the ground.
constexpr Stage kForestStage{0xffcfd8dc, 0xff78909c, 0.55, 0xff2f3f35, 0xff2f3f35, {Layer::Pines}, 0xff2f3f35, 0, kGlade, kHedgehogSprites, kAppleHud};
constexpr Stage kCastleStage{0xff12002e, 0xff880e4f, 0.86, 0xff0e0518, 0xff0e0518, {Layer::Stars}, 0, 0, kMoon, kCastleSprites, kHeartsHud};
constexpr Stage kFarmStage{0xff81d4fa, 0xffe1f5fe, 0.42, 0xff7cb342, 0xff689f38, {}, 0, 0, kFarmScenery, kFarmSprites, kCoinHud};
// clang-format on

template <size_t N> const Stage& Pick(const Stage (&stages)[N], int variant) {
    // The cast to size_t makes any int a valid index: variant 5 with three city looks picks 5 % 3
    // = 2, and -1 with two looks wraps to the largest size_t and picks 1.
    return stages[static_cast<size_t>(variant) % N];
}

} // namespace

// Every scene entry has the same signature; scenes with one look ignore the variant, the others
// pass it to Pick.
void Bricks(QPainter& p, const QRectF& r, Rng& rng, int) {
    PaintStage(p, r, rng, kBricksStage);
}
void Racing(QPainter& p, const QRectF& r, Rng& rng, int v) {
    PaintStage(p, r, rng, Pick(kRacingStages, v));
}
void Space(QPainter& p, const QRectF& r, Rng& rng, int v) {
    PaintStage(p, r, rng, Pick(kSpaceStages, v));
}
void Air(QPainter& p, const QRectF& r, Rng& rng, int) {
    PaintStage(p, r, rng, kAirStage);
}
void Island(QPainter& p, const QRectF& r, Rng& rng, int) {
    PaintStage(p, r, rng, kIslandStage);
}
void Platform(QPainter& p, const QRectF& r, Rng& rng, int v) {
    PaintStage(p, r, rng, Pick(kPlatformStages, v));
}
void Fishing(QPainter& p, const QRectF& r, Rng& rng, int) {
    PaintStage(p, r, rng, kFishingStage);
}
void City(QPainter& p, const QRectF& r, Rng& rng, int v) {
    PaintStage(p, r, rng, Pick(kCityStages, v));
}
void Forest(QPainter& p, const QRectF& r, Rng& rng, int) {
    PaintStage(p, r, rng, kForestStage);
}
void Castle(QPainter& p, const QRectF& r, Rng& rng, int) {
    PaintStage(p, r, rng, kCastleStage);
}
void Farm(QPainter& p, const QRectF& r, Rng& rng, int) {
    PaintStage(p, r, rng, kFarmStage);
}

} // namespace disc::sample::scenes
