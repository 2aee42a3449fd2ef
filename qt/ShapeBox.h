#pragma once

#include <QColor>
#include <QWidget>

namespace disc {

// A filled rectangle with an outline drawn wholly inside its bounds. As a Windows form's
// shape control does, it takes the mouse itself and does nothing with it: what lies beneath (the
// content background, whose moves put out the menu's hover markers) sees no press or move over it.
class ShapeBox : public QWidget {
    Q_OBJECT

  public:
    explicit ShapeBox(QWidget* parent = nullptr);

    void setFillColor(const QColor& color);
    QColor fillColor() const { return m_fill; }
    void setOutlineColor(const QColor& color);
    QColor outlineColor() const { return m_outline; }
    void setOutlineWidth(int width);
    int outlineWidth() const { return m_outlineWidth; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QColor m_fill = Qt::white;
    QColor m_outline = Qt::black;
    int m_outlineWidth = 2;
};

} // namespace disc
