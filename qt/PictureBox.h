#pragma once

#include <QImage>
#include <QWidget>

namespace disc {

// Shows a picture as a Windows picture control does: centred, shrunk or stretched by the flags (see
// PreviewRect), or, in auto-size mode, at its own size from the top-left with the box taking its
// size. Parts of the box the picture leaves free are not painted.
class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    void clear() { setImage(QImage()); }

    void setCenter(bool center);
    bool center() const { return m_center; }
    void setProportional(bool proportional);
    bool proportional() const { return m_proportional; }
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    // The box takes the picture's size and draws it unscaled; the other flags do not apply.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    // Where the picture is drawn, in the box's coordinates.
    QRect pictureRect() const;

    QSize sizeHint() const override;

  signals:
    void clicked();
    void mouseMoved();

  protected:
    // Takes the image without asking for a repaint, for a subclass that makes its image while
    // painting and draws it in that same paint.
    void storeImage(const QImage& image);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void fitToImage();

    QImage m_image;
    bool m_center = false;
    bool m_proportional = false;
    bool m_stretch = false;
    bool m_autoSize = false;
    bool m_leftPressed = false;
};

} // namespace disc
