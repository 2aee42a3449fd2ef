// Sports game screens: fields, a rink, a court and a golf hole, as tables of shapes.

#include "sample-disc/generator/ScreenScenes.h"
#include "sample-disc/generator/Shapes.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace disc::sample::scenes {

namespace {

// The alpha byte is full in each colour, so none of them equals 0, which PaintShapes reads as no
// fill or no outline.
constexpr QRgb kWhite = 0xffffffff, kRed = 0xffd32f2f, kBlue = 0xff1565c0;

// The penalty boxes run from 0.236 to 0.764, centred on 0.5. The outer rectangle matches the inset
// Football gives the players. The dark bar comes before the score so the text is drawn on top of
// it.
constexpr Shape kFootball[] = {
    {Form::Rect, 0.06, 0.05, 0.88, 0.9, 0, kWhite, 0.012},
    {Form::Line, 0.06, 0.5, 0.94, 0.5, 0, kWhite, 0.012},
    {Form::Circle, 0.5, 0.5, 0.14, 0, 0, kWhite, 0.012},
    {Form::Rect, 0.236, 0.05, 0.528, 0.144, 0, kWhite, 0.012},
    {Form::Rect, 0.236, 0.806, 0.528, 0.144, 0, kWhite, 0.012},
    {Form::Ball, 0.57, 0.554, 0.022, 0, kWhite},
    {Form::Rect, 0, 0, 0.4, 0.07, 0x8c000000},
    {Form::Text, 0, 0, 0.4, 0.07, kWhite, 0, 0, "1 : 0"},
};

// Every line spans 0.05 to 0.95, the same as the outline's 0.05 plus 0.9. The two side circles sit
// at 0.242 and 0.758, mirrored about the middle.
constexpr Shape kRink[] = {
    {Form::Rounded, 0.05, 0.04, 0.9, 0.92, 0, 0xff424242, 0.02},
    {Form::Line, 0.05, 0.5, 0.95, 0.5, 0, kRed, 0.02},
    {Form::Circle, 0.5, 0.5, 0.135, 0, 0, kRed, 0.02},
    {Form::Circle, 0.32, 0.242, 0.09, 0, 0, kRed, 0.02},
    {Form::Circle, 0.32, 0.758, 0.09, 0, 0, kRed, 0.02},
    {Form::Line, 0.05, 0.362, 0.95, 0.362, 0, kBlue, 0.02},
    {Form::Line, 0.05, 0.638, 0.95, 0.638, 0, kBlue, 0.02},
};

constexpr Shape kCourt[] = {
    {Form::Rect, 0.12, 0.07, 0.76, 0.86, kBlue, kWhite, 0.012},
    {Form::Line, 0.211, 0.07, 0.211, 0.93, 0, kWhite, 0.012},
    {Form::Line, 0.789, 0.07, 0.789, 0.93, 0, kWhite, 0.012},
    {Form::Line, 0.211, 0.302, 0.789, 0.302, 0, kWhite, 0.012},
    {Form::Line, 0.211, 0.698, 0.789, 0.698, 0, kWhite, 0.012},
    {Form::Line, 0.5, 0.302, 0.5, 0.698, 0, kWhite, 0.012},
    {Form::Rect, 0.08, 0.493, 0.84, 0.015, 0xff212121},
    {Form::Circle, 0.348, 0.139, 0.038, 0, 0xffffccbc},
    {Form::Circle, 0.614, 0.878, 0.046, 0, 0xffffccbc},
    {Form::Ball, 0.538, 0.371, 0.019, 0, 0xffeeff41},
};

// The green, a bunker, a pond, the flag and the ball's line to the hole.
constexpr Shape kGolfHole[] = {
    {Form::Circle, 0.72, 0.2, 0.16, 0.09, 0xff81c784},
    {Form::Circle, 0.4, 0.3, 0.1, 0.05, 0xffffe082},
    {Form::Circle, 0.22, 0.62, 0.13, 0.07, 0xff2979ff},
    {Form::Circle, 0.72, 0.2, 0.015, 0.008, 0xff000000},
    {Form::Rect, 0.716, 0.06, 0.008, 0.14, kWhite},
    {Form::Rect, 0.724, 0.06, 0.09, 0.045, 0xffe53935},
    {Form::Line, 0.52, 0.8, 0.72, 0.2, 0, 0x64ffffff, 0.008},
    {Form::Ball, 0.52, 0.8, 0.025, 0, kWhite},
};

// Two teams spread over `area`: the home side in the lower half when `halves` is set.
void Players(QPainter& p, const QRectF& area, Rng& rng, int count, qreal radius, bool halves) {
    // With no pen, each player is a plain filled disc.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Even indices are home players, so with an odd count the home side gets one more.
        const bool home = i % 2 == 0;
        // With halves, the home y lies in 0.5 to 0.9 and the away y in 0.1 to 0.5; without halves
        // both use 0.15 to 0.85. Each player draws its y before its x, so the same rng state gives
        // the same layout.
        const qreal y = halves ? (home ? 0.5 : 0.1) + rng.Unit() * 0.4 : 0.15 + rng.Unit() * 0.7;
        const QPointF at(area.left() + area.width() * (halves ? 0.1 + rng.Unit() * 0.8
                                                              : 0.15 + rng.Unit() * 0.7),
                         area.top() + area.height() * y);
        p.setBrush(QColor::fromRgb(home ? kRed : kBlue));
        p.drawEllipse(at, radius, radius);
    }
}

} // namespace

void Football(QPainter& p, const QRectF& r, Rng& rng, int) {
    // Each stripe is one pixel taller than a tenth, overlapping the next one so rounding leaves no
    // gap between them.
    for (int k = 0; k < 10; ++k)
        p.fillRect(QRectF(r.left(), r.top() + r.height() * k / 10, r.width(), r.height() / 10 + 1),
                   k % 2 ? QColor(0x38, 0x8e, 0x3c) : QColor(0x43, 0xa0, 0x47));
    // This 6% and 5% inset matches kFootball's outer line (0.06, 0.05, 0.88, 0.9), so the players
    // land inside the field.
    const QRectF field =
        r.adjusted(r.width() * 0.06, r.height() * 0.05, -r.width() * 0.06, -r.height() * 0.05);
    // The players come before the shapes, so the lines, the ball and the score bar are drawn over
    // them.
    Players(p, field, rng, 10, field.width() * 0.035, true);
    PaintShapes(p, r, kFootball);
}

void Hockey(QPainter& p, const QRectF& r, Rng& rng, int) {
    FillVertical(p, r, QColor(0xe3, 0xf2, 0xfd), Qt::white);
    PaintShapes(p, r, kRink);
    // This inset matches the rink outline at 0.05 across and 0.04 down.
    Players(p,
            r.adjusted(r.width() * 0.05, r.height() * 0.04, -r.width() * 0.05, -r.height() * 0.04),
            rng, 6, r.width() * 0.04, false);
    // The pen is still off from Players, so the puck is filled only.
    p.setBrush(Qt::black);
    p.drawEllipse(r.center() + QPointF(r.width() * 0.054, r.height() * 0.046), r.width() * 0.018,
                  r.width() * 0.018);
}

// The random source is not used, so every call draws the same court.
void Tennis(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x2e, 0x7d, 0x32));
    PaintShapes(p, r, kCourt);
}

void Golf(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x1b, 0x5e, 0x20));
    const auto at = [&](qreal x, qreal y) {
        return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
    };
    // The fairway runs up from the bottom edge to the top, along the top, and back down. fillPath
    // closes it back to the start.
    QPainterPath fairway(at(0.3, 1));
    fairway.cubicTo(at(0.1, 0.6), at(0.9, 0.4), at(0.55, 0));
    fairway.lineTo(at(0.95, 0));
    fairway.cubicTo(at(1, 0.5), at(0.45, 0.6), at(0.8, 1));
    p.fillPath(fairway, QColor(0x43, 0xa0, 0x47));
    PaintShapes(p, r, kGolfHole);
    // The gradient spans the whole width but the bar covers only 0.1 to 0.9 of it, so the bar
    // shows the middle part of the colour range.
    QLinearGradient power(QPointF(r.left(), 0), QPointF(r.right(), 0));
    power.setColorAt(0, QColor(0x76, 0xff, 0x03));
    power.setColorAt(1, QColor(0xff, 0x17, 0x44));
    p.fillRect(QRectF(at(0.1, 0.93), at(0.9, 0.965)), power);
}

} // namespace disc::sample::scenes
