/*
 * Draws one QImage either in the rectangle PreviewRect computes from the box size, the image size
 * and the stretch and proportional flags, or, in auto-size mode, unscaled after resizing the box
 * to the image. Setters store a value and schedule a repaint. A left press followed by a release
 * inside the box emits clicked, and every pointer move emits mouseMoved.
 */
#include "qt/PictureBox.h"

#include "picture/PreviewLayout.h"

#include <QMouseEvent>
#include <QPainter>

namespace disc {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // mouseMoved() also fires with no button held
}

void PictureBox::setImage(const QImage& image) {
    storeImage(image);
    update();
}

void PictureBox::storeImage(const QImage& image) {
    m_image = image;
    fitToImage();
}

void PictureBox::setCenter(bool center) {
    m_center = center;
    update();
}

void PictureBox::setProportional(bool proportional) {
    m_proportional = proportional;
    update();
}

void PictureBox::setStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

void PictureBox::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    fitToImage();
    update();
}

void PictureBox::fitToImage() {
    // A null image leaves the size alone, so clearing the picture does not shrink the box to
    // nothing.
    if (m_autoSize && !m_image.isNull()) {
        resize(m_image.size());
    }
}

QRect PictureBox::pictureRect() const {
    if (m_autoSize) {
        return QRect(QPoint(0, 0), m_image.size());
    }
    const Rect r = PreviewRect(width(), height(), m_image.width(), m_image.height(), m_stretch,
                               m_proportional);
    // Without centring, the computed size is kept but anchored at the top-left corner.
    return m_center ? QRect(r.x, r.y, r.w, r.h) : QRect(0, 0, r.w, r.h);
}

QSize PictureBox::sizeHint() const {
    return m_autoSize && !m_image.isNull() ? m_image.size() : size();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) {
        return;
    }
    const QRect target = pictureRect();
    if (target.isEmpty()) {
        return;
    }
    QPainter painter(this);
    // Smooth scaling is used only when the picture is drawn at another size; a one-to-one draw
    // keeps exact pixels.
    if (target.size() != m_image.size()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawImage(target, m_image);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release that follows this box's own left press counts, and only inside the box, as
    // with a button click.
    if (event->button() != Qt::LeftButton || !m_leftPressed) {
        return;
    }
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

} // namespace disc
