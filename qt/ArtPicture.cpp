/*
 * Implements the three mouse-taking widgets: a piece of artwork painted only where exposed, a
 * panel that accepts every mouse press, move, release and double click on its own area so none
 * goes on to its parent, and a click area that emits clicked() for a left press and release inside
 * it.
 */
#include "qt/ArtPicture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace disc {

ArtPicture::ArtPicture(Drawer drawer, const QPoint& origin, QWidget* parent)
    : QWidget(parent), drawer_(std::move(drawer)), origin_(origin) {
    // Without tracking, move events, and so mouseMoved(), come only while a button is held.
    setMouseTracking(true);
}

// Only what is exposed is drawn: a hover change repaints a few dozen pixels of the background.
void ArtPicture::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect().intersected(rect());
    if (exposed.isEmpty())
        return;
    QPainter p(this);
    p.translate(exposed.topLeft());
    // Moving the painter to the exposed corner and the rectangle by origin_ hands the drawer
    // picture coordinates: origin (40,10) and exposed (5,5,20,8) ask for (45,15,20,8), drawn at
    // widget point (5,5).
    drawer_(p, exposed.translated(origin_));
}

void ArtPicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    event->accept();
}

void ArtPicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void PanelWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void PanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace disc
