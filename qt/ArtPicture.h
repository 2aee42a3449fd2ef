#pragma once

#include <QPainter>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace disc {

// A picture control showing a piece of the window's artwork, painted for the screen's pixel
// ratio: the part of a picture that starts at `origin` (logical pixels), so pieces of one
// picture need no copies of their own. Takes the mouse like any control; reports pointer
// movement when asked to.
class ArtPicture : public QWidget {
    Q_OBJECT
  public:
    // Draws the part of the picture under a logical rectangle with its top-left corner at the
    // painter's origin.
    using Drawer = std::function<void(QPainter&, const QRect&)>;
    ArtPicture(Drawer drawer, const QPoint& origin, QWidget* parent);

  signals:
    void mouseMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    Drawer drawer_;
    QPoint origin_;
};

// A borderless panel: holds controls, takes the clicks on its own area, passes the wheel on.
class PanelWidget : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A click area: a picture without content whose only job is to be clicked.
class ClickArea : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

} // namespace disc
