/*
 * Paints a pixmap that a callback makes on every paint, drawing either the whole pixmap or a
 * source rectangle of it. The same file holds PanelWidget, which accepts every mouse event so that
 * none reaches its parent. It also holds ClickArea, which emits clicked only for a left press
 * followed by a left release inside it.
 */
#include "ArtPicture.h"

#include "Artwork.h"

#include <QMouseEvent>
#include <QPainter>

namespace disc {

ArtPicture::ArtPicture(Painter painter, const QRect& source, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter)), source_(source) {
    // Tracking makes mouseMoved fire even with no button held.
    setMouseTracking(true);
}

void ArtPicture::paintEvent(QPaintEvent*) {
    // The pixmap is requested at the current device pixel ratio, so moving to a screen with
    // another scale paints at that scale.
    const QPixmap picture = painter_(devicePixelRatioF());
    QPainter p(this);
    if (source_.isNull())
        p.drawPixmap(0, 0, picture);
    else
        p.drawPixmap(QPointF(0, 0), picture, QRectF(artwork::PhysicalRect(picture, source_)));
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
    // Only a left press arms the click; a press of any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    // The release must follow an armed left press and fall inside the widget, so moving off before
    // releasing cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace disc
