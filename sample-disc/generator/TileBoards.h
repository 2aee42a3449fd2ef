#pragma once

// Boards drawn from text: every character of a row is one cell, painted by the looks the
// legend gives for that character (several looks for one character paint on top of each other).

#include "sample-disc/generator/Painting.h"

#include <QPainter>
#include <QRectF>
#include <QRgb>

#include <span>

namespace disc::sample {

enum class Look {
    Fill,   // the cell in `color`
    Bevel,  // a raised block
    Disc,   // a flat circle
    Ball,   // a shaded sphere
    Cross,  // two strokes in `color`
    Ring,   // a circle outline in `color`
    Glyph,  // `text` in `color` outlined with `ink`; the cell's own character when `text` is null
    Tablet, // a rounded tile shaded from `color` to `ink`, with the text in dark brown
    Sprite, // `text` as a small board of its own: 'x' in `color`, 'o' in `ink`
};

struct TileLook {
    char key; // 0: every character without looks of its own, except '.' (an empty cell)
    Look look;
    QRgb color;
    QRgb ink = 0;
    const char* text = nullptr; // UTF-8
    qreal inset = 0;            // share of the cell left free on each side
    bool bold = false;
};

struct Board {
    const char* rows; // cells, rows separated by '|'
    std::span<const TileLook> legend;
    QRgb lightSquare = 0; // checkered cells when set
    QRgb darkSquare = 0;
    QRgb gridLines = 0;          // lines between all cells when set
    const char* marks = nullptr; // an optional layer under `rows`, same legend
};

// Paints `board` as large as fits in `area`, centred; returns where its cells are.
QRectF PaintBoard(QPainter& p, const QRectF& area, const Board& board);

} // namespace disc::sample
