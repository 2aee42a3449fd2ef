/*
 * Paints boards described as text. PaintBoard splits the rows at '|', picks one square cell size
 * that fits and centres the grid. It then paints, in this order, the checkered squares, the
 * optional marks layer, the grid lines and the main rows, so each layer covers the ones before it.
 * PaintLayer picks the legend entries for each character and PaintTile draws one entry; Sprite
 * tiles call PaintBoard again inside their cell.
 */
#include "sample-disc/generator/TileBoards.h"

#include <QLinearGradient>
#include <QStringList>

#include <algorithm>

namespace disc::sample {

namespace {

void PaintTile(QPainter& p, const QRectF& cell, QChar key, const TileLook& t) {
    // The inset and stroke widths follow the cell's width.
    const qreal side = cell.width();
    // An inset of 0.1 in a 40-pixel cell leaves 4 pixels on each side, giving a 32-pixel tile.
    const QRectF c =
        cell.adjusted(side * t.inset, side * t.inset, -side * t.inset, -side * t.inset);
    const QColor color = QColor::fromRgba(t.color), ink = QColor::fromRgba(t.ink);
    // Without its own text, a tile shows the character it stands for.
    const QString text = t.text ? QString::fromUtf8(t.text) : QString(key);
    // The pen and brush are reset because the previous tile may have left its own.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    switch (t.look) {
    case Look::Fill:
        p.fillRect(c, color);
        break;
    case Look::Bevel:
        PaintBevel(p, c, color);
        break;
    case Look::Disc:
        p.setBrush(color);
        p.drawEllipse(c);
        break;
    case Look::Ball:
        PaintBall(p, c.center(), c.width() / 2, color);
        break;
    case Look::Cross:
        p.setPen(QPen(color, std::max<qreal>(1, side * 0.12), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c.topLeft(), c.bottomRight());
        p.drawLine(c.topRight(), c.bottomLeft());
        break;
    case Look::Ring:
        p.setPen(QPen(color, std::max<qreal>(1, side * 0.12)));
        p.drawEllipse(c);
        break;
    case Look::Glyph:
        PaintOutlinedText(p, c, text, PixelFont(c.height() * 0.82, t.bold), color, ink);
        break;
    case Look::Tablet: {
        QLinearGradient g(c.topLeft(), c.bottomRight());
        g.setColorAt(0, color);
        g.setColorAt(1, ink);
        p.setPen(QPen(ink.darker(200), 1));
        p.setBrush(g);
        p.drawRoundedRect(c, c.width() * 0.12, c.width() * 0.12);
        p.setPen(QColor(0x3e, 0x27, 0x23));
        p.setFont(PixelFont(side * 0.45, true));
        p.drawText(c, Qt::AlignCenter, text);
        break;
    }
    case Look::Sprite: {
        // A two-entry legend made on the spot: 'x' paints `color` and 'o' paints `ink`. Any other
        // character in the sprite stays empty because this legend has no key-0 entry.
        const TileLook pixels[] = {{'x', Look::Fill, t.color}, {'o', Look::Fill, t.ink}};
        PaintBoard(p, c, Board{t.text, pixels});
        break;
    }
    }
}

void PaintLayer(QPainter& p, const QRectF& area, const QStringList& rows, int columns,
                std::span<const TileLook> legend) {
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            const QChar key = rows[y].at(x);
            // The cell uses the board's column count (its widest row) and this layer's own row
            // count.
            const QRectF cell = GridCell(area, columns, static_cast<int>(rows.size()), x, y);
            // When some entry has exactly this key, only those entries paint it. Otherwise the
            // key-0 entries paint it, unless it is '.'. With a legend of '#' and 0, '#' gets only
            // the '#' looks, 'a' gets the key-0 looks and '.' gets nothing.
            const bool listed = std::any_of(legend.begin(), legend.end(), [&](const TileLook& t) {
                return t.key != 0 && QChar(t.key) == key;
            });
            for (const TileLook& t : legend) {
                if (listed ? t.key != 0 && QChar(t.key) == key : t.key == 0 && key != u'.')
                    PaintTile(p, cell, key, t);
            }
        }
    }
}

} // namespace

QRectF PaintBoard(QPainter& p, const QRectF& area, const Board& board) {
    const QStringList rows = QString::fromUtf8(board.rows).split(QLatin1Char('|'));
    int columns = 0;
    for (const QString& row : rows)
        columns = std::max(columns, static_cast<int>(row.size()));
    const int count = static_cast<int>(rows.size());
    // The cell side is the smaller of the two fits. For a 100 by 60 area with 5 columns and 2 rows
    // it is min(20, 30) = 20, giving a 100 by 40 grid with 10 pixels free above and below.
    const qreal cell = std::min(area.width() / columns, area.height() / count);
    const QRectF grid(area.center().x() - cell * columns / 2, area.center().y() - cell * count / 2,
                      cell * columns, cell * count);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Checkering is on only when lightSquare is set; the squares alternate on the parity of x + y.
    if (board.lightSquare != 0) {
        for (int y = 0; y < count; ++y)
            for (int x = 0; x < columns; ++x)
                p.fillRect(GridCell(grid, columns, count, x, y),
                           QColor::fromRgba((x + y) % 2 ? board.darkSquare : board.lightSquare));
    }
    // The marks are painted before the grid lines and rows, so they sit underneath them.
    if (board.marks)
        PaintLayer(p, grid, QString::fromUtf8(board.marks).split(QLatin1Char('|')), columns,
                   board.legend);
    if (board.gridLines != 0) {
        p.setPen(QPen(QColor::fromRgba(board.gridLines), std::max<qreal>(0.8, cell * 0.06)));
        // A single pass draws columns + 1 vertical and count + 1 horizontal lines; the two checks
        // stop the shorter set early.
        for (int k = 0; k <= std::max(columns, count); ++k) {
            if (k <= columns)
                p.drawLine(QPointF(grid.left() + k * cell, grid.top()),
                           QPointF(grid.left() + k * cell, grid.bottom()));
            if (k <= count)
                p.drawLine(QPointF(grid.left(), grid.top() + k * cell),
                           QPointF(grid.right(), grid.top() + k * cell));
        }
    }
    // The main rows come last, over the checker, the marks and the lines.
    PaintLayer(p, grid, rows, columns, board.legend);
    p.restore();
    // The grid is returned so callers can place things against the cells as actually laid out.
    return grid;
}

} // namespace disc::sample
