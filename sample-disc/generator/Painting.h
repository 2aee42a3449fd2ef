#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <string_view>

namespace disc::sample {

// FNV-1a: a fixed hash (unlike qHash, which is seeded per run), so pictures never change.
uint32_t Fnv1a(std::string_view bytes);

// Small deterministic random numbers (xorshift32) for star fields, mazes and the like.
class Rng {
  public:
    explicit Rng(uint32_t seed);
    uint32_t Next();
    int Range(int low, int high); // low to high, both included
    qreal Unit();                 // 0 to 1, 1 excluded
    bool Chance(qreal p) { return Unit() < p; }

  private:
    uint32_t state_;
};

// Colours for a picture's background and highlights.
struct Palette {
    QColor top;
    QColor bottom;
    QColor accent;
    QColor ink; // text on the background
};
const Palette& PaletteFor(uint32_t seed);

QColor Mix(const QColor& a, const QColor& b, qreal t);

QFont PixelFont(qreal pixels, bool bold = false, bool serif = false);

void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);

// The part of `r` above, or from, the line at `y` (a horizon, a water surface).
QRectF Above(const QRectF& r, qreal y);
QRectF Below(const QRectF& r, qreal y);

// The largest square inside `r`, centred, less `margin` on each side.
QRectF CentredSquare(const QRectF& r, qreal margin = 0);

// Cell (column, row) of a grid laid over `area`.
QRectF GridCell(const QRectF& area, int columns, int rows, int column, int row);

// A raised block: flat colour with a light top-left and a dark bottom-right edge.
void PaintBevel(QPainter& p, const QRectF& r, const QColor& color);

// A shaded sphere lit from the top left (balls, bubbles).
void PaintBall(QPainter& p, QPointF c, qreal radius, const QColor& color);

// `count` stars of random size and brightness scattered over `r`.
void PaintStars(QPainter& p, const QRectF& r, Rng& rng, int count);

// Buildings standing on the bottom of `r`, up to `maxHeight` tall, a share `lit` of their
// windows in `light`.
void PaintSkyline(QPainter& p, const QRectF& r, Rng& rng, qreal maxHeight, const QColor& wall,
                  const QColor& light, qreal lit);

// One line of text centred in `r`, filled and outlined (for glyphs on busy backgrounds).
void PaintOutlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                       const QColor& fill, const QColor& outline);

// Word-wrapped text in `r` at the largest pixel size from `maxPixels` down to `minPixels`
// that fits; at the smallest size it is clipped to `r`.
struct TextStyle {
    qreal maxPixels = 20;
    qreal minPixels = 7;
    bool bold = false;
    bool serif = false;
    int alignment = Qt::AlignLeft | Qt::AlignTop;
    QColor color = Qt::white;
    bool shadow = false;
};
void PaintFittedText(QPainter& p, const QRectF& r, const QString& text, const TextStyle& style);

} // namespace disc::sample
