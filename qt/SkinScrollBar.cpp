/*
 * Draws a skinned vertical scroll bar and turns mouse presses into signals. A press picks its
 * action from the button, thumb or track under the pointer. The timer repeats line and page steps
 * while the button is held, and a drag maps the thumb's top back to a position. The owner sets the
 * position and maximum; only a drag changes the position here. Releasing the left button or hiding
 * the bar ends any action.
 */
#include "qt/SkinScrollBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace disc {

namespace {

const QColor kFrame(0x00, 0x35, 0x72);
const QColor kTrack(0xFF, 0xCB, 0x03);
const QColor kThumb(0x2E, 0x76, 0xC3);

// A 7-pixel-wide arrow head, apex up or down, centred on the column centreX.
void DrawArrow(QPainter& painter, int centreX, int topY, bool up) {
    constexpr int kRows = 4;
    for (int row = 0; row < kRows; ++row) {
        // For an upward arrow, row 0 is one pixel wide and row 3 is seven, so the apex is at the
        // top; the downward arrow reverses the rows.
        const int halfWidth = up ? row : kRows - 1 - row;
        painter.fillRect(centreX - halfWidth, topY + row, 2 * halfWidth + 1, 1, Qt::black);
    }
}

} // namespace

SkinScrollBar::SkinScrollBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    resize(kWidth, 200);
    m_repeat.setInterval(kFirstRepeatMs);
    connect(&m_repeat, &QTimer::timeout, this, &SkinScrollBar::repeat);
}

void SkinScrollBar::setPosition(int position) {
    // Positions outside 0..maximum are clamped, and an unchanged position skips the repaint.
    position = std::clamp(position, 0, m_maximum);
    if (position == m_position) {
        return;
    }
    m_position = position;
    update();
}

void SkinScrollBar::setMaximum(int maximum) {
    m_maximum = std::max(maximum, 0);
    // Lowering the maximum pulls the position down with it, without any signal.
    m_position = std::min(m_position, m_maximum);
    update();
}

QRect SkinScrollBar::upButtonRect() const {
    return QRect(0, 0, width(), kButtonHeight);
}

QRect SkinScrollBar::downButtonRect() const {
    return QRect(0, height() - kButtonHeight, width(), kButtonHeight);
}

QRect SkinScrollBar::trackRect() const {
    // Zero high when the bar is shorter than its two buttons.
    return QRect(0, kButtonHeight, width(), std::max(height() - 2 * kButtonHeight, 0));
}

int SkinScrollBar::thumbTravel() const {
    return std::max(trackRect().height() - kThumbHeight, 0);
}

QRect SkinScrollBar::thumbRect() const {
    const QRect track = trackRect();
    const int offset =
        m_maximum > 0
            ? static_cast<int>(static_cast<long long>(thumbTravel()) * m_position / m_maximum)
            : 0;
    // The thumb is never taller than the track, so it cannot cover the buttons.
    return QRect(0, track.top() + offset, width(), std::min(kThumbHeight, track.height()));
}

int SkinScrollBar::positionForThumbTop(int thumbTop) const {
    const int travel = thumbTravel();
    if (travel == 0) {
        return 0;
    }
    const long long offset = std::clamp(thumbTop - trackRect().top(), 0, travel);
    // Rounded, so that every position can be reached when there are more positions than pixels.
    return static_cast<int>((offset * m_maximum + travel / 2) / travel);
}

void SkinScrollBar::mousePressEvent(QMouseEvent* event) {
    // Emitted for any button, before the left-button check.
    emit used();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Ends any repeat left from an earlier press before the new action begins.
    stopAction();
    m_pointer = event->position().toPoint();
    if (upButtonRect().contains(m_pointer)) {
        m_action = Action::LineUp;
        emit lineStep(-1);
    } else if (downButtonRect().contains(m_pointer)) {
        m_action = Action::LineDown;
        emit lineStep(+1);
    } else if (thumbRect().contains(m_pointer)) {
        m_action = Action::Drag;
        // The thumb then stays under the same pixel of the pointer while dragging, instead of
        // jumping its top to the pointer.
        m_grabOffset = m_pointer.y() - thumbRect().top();
        return; // no repeat
    } else if (trackRect().contains(m_pointer)) {
        m_action = Action::Page;
        // Fixed at the press; repeat keeps paging that way only while the thumb has not yet
        // reached the pointer.
        m_pageDirection = m_pointer.y() < thumbRect().top() ? -1 : +1;
        emit trackPage(m_pageDirection);
    } else {
        return;
    }
    m_repeat.start(kFirstRepeatMs);
}

void SkinScrollBar::mouseMoveEvent(QMouseEvent* event) {
    // Stored on every move, so repeat can test where the pointer is now.
    m_pointer = event->position().toPoint();
    if (m_action != Action::Drag) {
        return;
    }
    const int position = positionForThumbTop(m_pointer.y() - m_grabOffset);
    // Only a real change repaints and emits; the owner's setPosition with the same value then does
    // nothing.
    if (position != m_position) {
        m_position = position;
        update();
        emit thumbDragged(position);
    }
}

void SkinScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Read before stopAction resets the action; line steps report no release.
    const bool reportRelease = m_action == Action::Page || m_action == Action::Drag;
    stopAction();
    if (reportRelease) {
        emit released();
    }
}

void SkinScrollBar::hideEvent(QHideEvent* event) {
    // Without this, the timer would go on stepping for a bar that is no longer shown.
    stopAction();
    QWidget::hideEvent(event);
}

void SkinScrollBar::stopAction() {
    m_repeat.stop();
    m_action = Action::None;
}

bool SkinScrollBar::pointerBeyondThumb() const {
    if (!trackRect().contains(m_pointer)) {
        return false;
    }
    // The owner has usually moved the thumb since the last step: compare with where it is now.
    const QRect thumb = thumbRect();
    // Once the thumb has reached the pointer, the timer keeps running but emits nothing until the
    // release.
    return m_pageDirection < 0 ? m_pointer.y() < thumb.top() : m_pointer.y() > thumb.bottom();
}

void SkinScrollBar::repeat() {
    // The first timeout comes after 500 ms; every later one comes after 50 ms.
    m_repeat.setInterval(kRepeatMs);
    switch (m_action) {
    case Action::LineUp:
        if (upButtonRect().contains(m_pointer)) {
            emit lineStep(-1);
        }
        break;
    case Action::LineDown:
        if (downButtonRect().contains(m_pointer)) {
            emit lineStep(+1);
        }
        break;
    case Action::Page:
        if (pointerBeyondThumb()) {
            emit trackPage(m_pageDirection);
        }
        break;
    case Action::None:
    case Action::Drag:
        m_repeat.stop();
        break;
    }
}

void SkinScrollBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, kFrame);
    painter.fillRect(all.adjusted(1, 1, -1, -1), kTrack);
    // Frame lines that close the arrow buttons off from the track.
    painter.fillRect(0, kButtonHeight - 1, width(), 1, kFrame);
    painter.fillRect(0, height() - kButtonHeight, width(), 1, kFrame);

    // On the 15-pixel width, centreX is 7, so the arrow spans columns 4 to 10.
    const int centreX = (width() - 1) / 2;
    DrawArrow(painter, centreX, 5, true);
    DrawArrow(painter, centreX, height() - kButtonHeight + 6, false);

    const QRect thumb = thumbRect();
    // The thumb is empty and not drawn when the track has no height.
    if (!thumb.isEmpty()) {
        painter.fillRect(thumb, kFrame);
        painter.fillRect(thumb.adjusted(1, 1, -1, -1), kThumb);
    }
}

} // namespace disc
