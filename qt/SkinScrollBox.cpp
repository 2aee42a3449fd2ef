/*
 * Holds one content widget in a viewport inside a one-pixel frame and scrolls it by moving it up
 * by the offset. It keeps an external SkinScrollBar's maximum, position and visibility in step.
 * The bar's signals feed scrollTo, which clamps the offset and sets the bar back. A content
 * resize, a box resize, and showing or hiding the box all run updateScrollState.
 */
#include "qt/SkinScrollBox.h"

#include "qt/SkinScrollBar.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace disc {

namespace {

const QColor kField(0x72, 0x97, 0xA9);
const QColor kFrame(0x9C, 0x9C, 0x9C);

} // namespace

SkinScrollBox::SkinScrollBox(QWidget* parent) : QWidget(parent), m_viewport(new QWidget(this)) {
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
    // Set here as well: a hidden box gets its resize event only when shown.
    m_viewport->setGeometry(clientRect());
}

QRect SkinScrollBox::clientRect() const {
    return rect().adjusted(1, 1, -1, -1);
}

void SkinScrollBox::setContent(QWidget* content, QPoint home) {
    if (m_content) {
        // The old content is no longer watched for resizes but keeps its place in the viewport.
        m_content->removeEventFilter(this);
    }
    m_content = content;
    m_home = home;
    m_offset = 0;
    if (m_content) {
        // Reparenting hides a widget; keep it hidden only if its owner had hidden it.
        const bool hiddenByOwner =
            m_content->testAttribute(Qt::WA_WState_ExplicitShowHide) && m_content->isHidden();
        m_content->setParent(m_viewport);
        m_content->move(m_home);
        m_content->installEventFilter(this);
        m_content->setVisible(!hiddenByOwner);
    }
    updateScrollState();
}

void SkinScrollBox::setScrollBar(SkinScrollBar* bar) {
    if (m_bar) {
        disconnect(m_bar, nullptr, this, nullptr);
    }
    m_bar = bar;
    if (m_bar) {
        connect(m_bar, &SkinScrollBar::lineStep, this,
                [this](int direction) { scrollTo(m_offset + direction * kLineStep); });
        connect(m_bar, &SkinScrollBar::trackPage, this,
                [this](int direction) { scrollTo(m_offset + direction * clientRect().height()); });
        connect(m_bar, &SkinScrollBar::thumbDragged, this, &SkinScrollBox::scrollTo);
    }
    updateScrollState();
}

int SkinScrollBox::maximumScrollOffset() const {
    if (!m_content) {
        return 0;
    }
    // Example: content at home y 5 that is 300 pixels tall, in a 198-pixel client area, can scroll
    // 107 pixels; content that fits gives 0.
    return std::max(m_home.y() + m_content->height() - clientRect().height(), 0);
}

void SkinScrollBox::scrollTo(int offset) {
    m_offset = std::clamp(offset, 0, maximumScrollOffset());
    if (m_content) {
        m_content->move(m_home.x(), m_home.y() - m_offset);
    }
    if (m_bar) {
        // setPosition emits nothing, so this does not come back through thumbDragged.
        m_bar->setPosition(m_offset);
    }
}

void SkinScrollBox::updateScrollState() {
    const int maximum = maximumScrollOffset();
    const bool needed = maximum > 0;
    if (m_bar) {
        // The bar's positions are the content's pixel offsets.
        m_bar->setMaximum(maximum);
        // Tests the box's own hidden flag, so the bar is hidden whenever the box itself was
        // hidden.
        m_bar->setVisible(needed && !isHidden());
    }
    // When no scrolling is needed, the content goes back to its home; otherwise the old offset is
    // clamped again to the new maximum.
    scrollTo(needed ? m_offset : 0);
}

void SkinScrollBox::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // The bar is a sibling, so it does not follow the box by itself.
    updateScrollState();
}

bool SkinScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_content && event->type() == QEvent::Resize) {
        updateScrollState();
    }
    // Returns the base result, so the resize still reaches the content.
    return QWidget::eventFilter(watched, event);
}

void SkinScrollBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_viewport->setGeometry(clientRect());
    updateScrollState();
}

void SkinScrollBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFrame);
    painter.fillRect(clientRect(), kField);
}

} // namespace disc
