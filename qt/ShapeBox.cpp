/*
 * Paints a box as a fill inside an outline band of a set width, and takes mouse presses and moves
 * itself so that the widgets beneath never get them.
 */
#include "qt/ShapeBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace disc {

ShapeBox::ShapeBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // moves with no button held stop here too
}

void ShapeBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ShapeBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ShapeBox::setFillColor(const QColor& color) {
    m_fill = color;
    update();
}

void ShapeBox::setOutlineColor(const QColor& color) {
    m_outline = color;
    update();
}

void ShapeBox::setOutlineWidth(int width) {
    // A negative width is clamped to 0, which draws no outline and lets the fill cover the whole
    // widget.
    m_outlineWidth = std::max(width, 0);
    update();
}

void ShapeBox::paintEvent(QPaintEvent*) {
    // Filled areas instead of a stroked pen: pixel-exact, with no half-pixel pen placement.
    QPainter painter(this);
    const QRect inner =
        rect().adjusted(m_outlineWidth, m_outlineWidth, -m_outlineWidth, -m_outlineWidth);
    if (m_outlineWidth > 0) {
        // The outline is the widget's rectangle minus the inner one; when the width is over half
        // the box (2 on a 10×3 box gives an invalid inner rectangle), the whole box takes the
        // outline colour and gets no fill.
        QRegion outline(rect());
        if (inner.isValid()) {
            outline -= QRegion(inner);
        }
        // QRegion splits the ring into rectangles, and each is filled separately.
        for (const QRect& band : outline) {
            painter.fillRect(band, m_outline);
        }
    }
    if (inner.isValid()) {
        painter.fillRect(inner, m_fill);
    }
}

} // namespace disc
