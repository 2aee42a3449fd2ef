#pragma once

// Pictures described as lists of shapes placed in shares of a frame (0..1 across and down),
// so that one table draws the same picture at every size.

#include <QPainter>
#include <QRectF>
#include <QRgb>

#include <span>

namespace disc::sample {

enum class Form {
    Rect,    // x, y, w, h
    Rounded, // a rectangle with corners rounded by a quarter of its width
    Circle,  // centre x, y; radius w across (share of the width), h down (share of the height;
             // 0: round)
    Line,    // from (x, y) to (w, h)
    Ball,    // a shaded sphere: centre x, y, radius w
    Text,    // `text` centred in the rectangle, bold, in `fill`
};

struct Shape {
    Form form;
    qreal x, y, w, h;
    QRgb fill = 0;      // 0: not filled
    QRgb pen = 0;       // 0: no outline
    qreal penShare = 0; // the outline's width as a share of the frame's smaller side
    const char* text = nullptr;
};

void PaintShapes(QPainter& p, const QRectF& frame, std::span<const Shape> shapes);

} // namespace disc::sample
