#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>

namespace disc {

// A vertical scroll bar in the window's skin. It only works out geometry and timing and reports
// what the user did; its owner does the scrolling arithmetic and sets the new position back.
//
// Holding an arrow button or the track repeats the step after 500 ms, then every 50 ms, for as
// long as the pointer stays on the button, or beyond the thumb on the side it was pressed.
class SkinScrollBar : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kWidth = 15;
    static constexpr int kButtonHeight = 15;
    static constexpr int kThumbHeight = 17;
    static constexpr int kFirstRepeatMs = 500;
    static constexpr int kRepeatMs = 50;

    explicit SkinScrollBar(QWidget* parent = nullptr);

    // Moves the thumb; emits nothing.
    void setPosition(int position);
    int position() const { return m_position; }
    void setMaximum(int maximum);
    int maximum() const { return m_maximum; }

    QRect upButtonRect() const;
    QRect downButtonRect() const;
    QRect trackRect() const;
    QRect thumbRect() const;

    QSize sizeHint() const override { return QSize(kWidth, 200); }

  signals:
    // Any press on the bar, before the signals of the action it starts.
    void used();
    void lineStep(int direction);
    void trackPage(int direction);
    void thumbDragged(int position);
    // The left button went up after a track press or a thumb drag.
    void released();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    enum class Action { None, LineUp, LineDown, Page, Drag };

    void repeat();
    bool pointerBeyondThumb() const;
    int positionForThumbTop(int thumbTop) const;
    int thumbTravel() const;
    void stopAction();

    int m_position = 0;
    int m_maximum = 127;
    Action m_action = Action::None;
    int m_pageDirection = 0;
    int m_grabOffset = 0; // pointer y minus thumb top when the drag began
    QPoint m_pointer;
    QTimer m_repeat;
};

} // namespace disc
