/*
 * Shared drawing helpers for the generated pictures. A fixed string hash and a xorshift generator
 * give each picture a repeatable seed and random stream, and a seed picks one of ten palettes. The
 * other functions fill, divide and decorate rectangles through a QPainter. The helpers that take
 * an Rng draw from it in a fixed order, so the same seed and geometry repeat the same picture.
 */
#include "sample-disc/generator/Painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace disc::sample {

uint32_t Fnv1a(std::string_view bytes) {
    // The standard FNV-1a 32-bit offset basis and prime.
    uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Xorshift keeps a zero state at zero for ever, so a zero seed is replaced by a fixed non-zero
// one.
Rng::Rng(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {
    for (int i = 0; i < 4; ++i)
        Next(); // spread nearby seeds apart
}

uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

int Rng::Range(int low, int high) {
    if (high <= low)
        return low;
    // high - low + 1 is the number of possible values: Range(1, 6) adds 1 to Next() % 6.
    return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1));
}

qreal Rng::Unit() {
    // The top 24 bits divided by 2^24 give multiples of 1/16,777,216 from 0 up to just under 1.
    return static_cast<qreal>(Next() >> 8) / static_cast<qreal>(1u << 24);
}

const Palette& PaletteFor(uint32_t seed) {
    static const std::array<Palette, 10> kPalettes{{
        {QColor(0x1f, 0x3c, 0x88), QColor(0x0b, 0x12, 0x35), QColor(0xff, 0xa7, 0x26), Qt::white},
        {QColor(0x0f, 0x7b, 0x6c), QColor(0x06, 0x2e, 0x2a), QColor(0xff, 0xe0, 0x66), Qt::white},
        {QColor(0xb3, 0x1b, 0x1b), QColor(0x3d, 0x08, 0x08), QColor(0xff, 0xd5, 0x4f), Qt::white},
        {QColor(0xf5, 0x9e, 0x2a), QColor(0x8a, 0x3b, 0x0a), QColor(0xff, 0xf3, 0xc4), Qt::white},
        {QColor(0x3a, 0x4a, 0x5c), QColor(0x10, 0x16, 0x1f), QColor(0x4f, 0xc3, 0xf7), Qt::white},
        {QColor(0x5c, 0x9e, 0x2e), QColor(0x1d, 0x3d, 0x0c), QColor(0xff, 0xff, 0xff), Qt::white},
        {QColor(0x8e, 0x24, 0xaa), QColor(0x2a, 0x0a, 0x4a), QColor(0xc6, 0xff, 0x00), Qt::white},
        {QColor(0xe3, 0xf2, 0xfd), QColor(0x90, 0xca, 0xf9), QColor(0xd8, 0x1b, 0x60),
         QColor(0x0d, 0x2b, 0x4e)},
        {QColor(0xff, 0xf8, 0xe1), QColor(0xff, 0xcc, 0x80), QColor(0x2e, 0x7d, 0x32),
         QColor(0x4e, 0x2a, 0x04)},
        {QColor(0x00, 0x83, 0x8f), QColor(0x1a, 0x23, 0x7e), QColor(0xff, 0x6e, 0x40), Qt::white},
    }};
    // Index 7 and index 8 pair pale backgrounds with dark ink; every other palette uses white ink.
    return kPalettes[seed % kPalettes.size()];
}

QColor Mix(const QColor& a, const QColor& b, qreal t) {
    // Blends each channel, alpha included, and rounds: t = 0 gives a, t = 1 gives b, and halfway
    // from 0 to 255 gives lround(127.5) = 128.
    const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

QFont PixelFont(qreal pixels, bool bold, bool serif) {
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

QRectF Above(const QRectF& r, qreal y) {
    return QRectF(r.left(), r.top(), r.width(), y - r.top());
}

QRectF Below(const QRectF& r, qreal y) {
    return QRectF(r.left(), y, r.width(), r.bottom() - y);
}

QRectF CentredSquare(const QRectF& r, qreal margin) {
    // Clamped at zero when the margins exceed the shorter side; a 100 × 60 rect with margin 5
    // gives a 50-pixel square centred in it.
    const qreal side = std::max<qreal>(0, std::min(r.width(), r.height()) - 2 * margin);
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

QRectF GridCell(const QRectF& area, int columns, int rows, int column, int row) {
    const qreal w = area.width() / columns;
    const qreal h = area.height() / rows;
    return QRectF(area.left() + column * w, area.top() + row * h, w, h);
}

void PaintBevel(QPainter& p, const QRectF& r, const QColor& color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(r, color);
    // Edges are 14% of the shorter side but at least one pixel; the dark bottom and right strips
    // are painted last, so they overlap the light ones at the corners.
    const qreal edge = std::max<qreal>(1, std::min(r.width(), r.height()) * 0.14);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), edge), color.lighter(150));
    p.fillRect(QRectF(r.left(), r.top(), edge, r.height()), color.lighter(130));
    p.fillRect(QRectF(r.left(), r.bottom() - edge, r.width(), edge), color.darker(160));
    p.fillRect(QRectF(r.right() - edge, r.top(), edge, r.height()), color.darker(140));
    p.restore();
}

void PaintBall(QPainter& p, QPointF c, qreal radius, const QColor& color) {
    // The gradient centre sits 0.35 radius up and left of the ball and reaches 1.3 radii, so the
    // darkest stop falls beyond the lower right rim. Pen and brush stay set for the caller
    // afterwards.
    QRadialGradient g(c - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    g.setColorAt(0, color.lighter(170));
    g.setColorAt(0.5, color);
    g.setColorAt(1, color.darker(180));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

void PaintStars(QPainter& p, const QRectF& r, Rng& rng, int count) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each star takes three Unit draws and one Range draw in this order, so a given seed
        // scatters the same field.
        const QPointF at(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
        const qreal size = 0.4 + rng.Unit() * std::max<qreal>(0.8, r.width() / 120);
        p.setBrush(QColor(255, 255, 255, 110 + rng.Range(0, 145)));
        p.drawEllipse(at, size, size);
    }
}

void PaintSkyline(QPainter& p, const QRectF& r, Rng& rng, qreal maxHeight, const QColor& wall,
                  const QColor& light, qreal lit) {
    // Starting up to 5% left of r lets the left edge cut into the first building. Buildings are 8
    // to 22% of r's width and 40 to 100% of maxHeight, and the last one may run past r.right().
    for (qreal x = r.left() - rng.Unit() * r.width() * 0.05; x < r.right();) {
        const qreal w = r.width() * (0.08 + rng.Unit() * 0.14);
        const qreal h = maxHeight * (0.4 + rng.Unit() * 0.6);
        const QRectF block(x, r.bottom() - h, w, h);
        p.fillRect(block, wall);
        // Window size follows the building width and the area height, but is never under 1.2
        // pixels.
        const qreal win = std::max<qreal>(1.2, std::min(w / 7, r.height() / 90));
        // Windows lie on a grid with twice the window size as pitch, and Chance is drawn for every
        // slot, so the random stream depends on the geometry as well as on `lit`.
        for (qreal wy = block.top() + win; wy < block.bottom() - win * 2; wy += win * 2)
            for (qreal wx = block.left() + win; wx < block.right() - win; wx += win * 2)
                if (rng.Chance(lit))
                    p.fillRect(QRectF(wx, wy, win, win * 1.3), light);
        x += w + r.width() * 0.008;
    }
}

void PaintOutlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                       const QColor& fill, const QColor& outline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Centres the ink's bounding box, not the font's line box, so text without descenders still
    // sits in the middle of r.
    path.translate(r.center() - box.center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline, std::max<qreal>(0.8, font.pixelSize() / 14.0)));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void PaintFittedText(QPainter& p, const QRectF& r, const QString& text, const TextStyle& style) {
    const int flags = style.alignment | Qt::TextWordWrap;
    QFont font = PixelFont(style.minPixels, style.bold, style.serif);
    // Tries the largest size first, one pixel smaller each time, and the half-pixel tolerance
    // absorbs rounding in the metrics. If nothing fits, or maxPixels is below minPixels, the
    // minimum-size font set above is used.
    for (qreal px = style.maxPixels; px >= style.minPixels; px -= 1) {
        const QFont candidate = PixelFont(px, style.bold, style.serif);
        const QRectF need = QFontMetricsF(candidate).boundingRect(r, flags, text);
        if (need.height() <= r.height() + 0.5 && need.width() <= r.width() + 0.5) {
            font = candidate;
            break;
        }
    }
    p.save();
    // The two-pixel margin keeps the shadow offset and glyph overhang from being cut off at the
    // edge of r.
    p.setClipRect(r.adjusted(-2, -2, 2, 2));
    p.setFont(font);
    if (style.shadow) {
        const qreal offset = std::max<qreal>(1, font.pixelSize() / 14.0);
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(r.translated(offset, offset), flags, text);
    }
    p.setPen(style.color);
    p.drawText(r, flags, text);
    p.restore();
}

} // namespace disc::sample
