/*
 * Draws a table of shapes whose coordinates are shares of a frame, turning each share into pixels
 * through one mapping, so the same table scales to any frame. Pen, brush, font and antialiasing
 * are changed per shape inside a save and restore, so none of it reaches the caller.
 */
#include "sample-disc/generator/Shapes.h"

#include "sample-disc/generator/Painting.h"

#include <algorithm>

namespace disc::sample {

void PaintShapes(QPainter& p, const QRectF& f, std::span<const Shape> shapes) {
    const auto at = [&](qreal x, qreal y) {
        return QPointF(f.left() + x * f.width(), f.top() + y * f.height());
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Shape& s : shapes) {
        const QRectF box(at(s.x, s.y), at(s.x + s.w, s.y + s.h));
        // For Circle and Ball, w is a radius measured against the frame's width; w 0.14 in a
        // 200-pixel-wide frame gives 28 pixels.
        const qreal radius = s.w * f.width();
        // The outline width follows the frame's smaller side, with a floor of 0.8: a 200 by 400
        // frame with penShare 0.012 gives 2.4.
        if (s.pen != 0)
            p.setPen(QPen(QColor::fromRgba(s.pen),
                          std::max<qreal>(0.8, std::min(f.width(), f.height()) * s.penShare),
                          Qt::SolidLine, Qt::RoundCap));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(s.fill != 0 ? QBrush(QColor::fromRgba(s.fill)) : QBrush(Qt::NoBrush));
        switch (s.form) {
        case Form::Rect:
            p.drawRect(box);
            break;
        case Form::Rounded:
            p.drawRoundedRect(box, box.width() / 4, box.width() / 4);
            break;
        case Form::Circle:
            // With h at 0 the vertical radius reuses the width-based one, so the circle stays
            // round even in a frame that is not square.
            p.drawEllipse(at(s.x, s.y), radius, s.h > 0 ? s.h * f.height() : radius);
            break;
        case Form::Line:
            // Here w and h are the end point, not a size.
            p.drawLine(at(s.x, s.y), at(s.w, s.h));
            break;
        case Form::Ball:
            PaintBall(p, at(s.x, s.y), radius, QColor::fromRgba(s.fill));
            break;
        case Form::Text:
            // The text takes `fill` as its pen and replaces any outline pen set above.
            p.setPen(QColor::fromRgba(s.fill));
            p.setFont(PixelFont(std::max<qreal>(5, box.height() * 0.7), true));
            p.drawText(box, Qt::AlignCenter, QString::fromUtf8(s.text));
            break;
        }
    }
    p.restore();
}

} // namespace disc::sample
