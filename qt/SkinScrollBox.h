#pragma once

#include <QPointer>
#include <QWidget>

namespace disc {

class SkinScrollBar;

// A framed field that holds one content widget and scrolls it with a SkinScrollBar placed
// elsewhere by the owner (a sibling, not a child). The bar is shown only while the content
// reaches below the field's client area; when it is hidden the content is back at the top.
class SkinScrollBox : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kLineStep = 13; // pixels per arrow step

    explicit SkinScrollBox(QWidget* parent = nullptr);

    // Moves content into the field at `home` (client coordinates) and watches its size.
    void setContent(QWidget* content, QPoint home);
    QWidget* content() const { return m_content; }
    void setScrollBar(SkinScrollBar* bar);
    SkinScrollBar* scrollBar() const { return m_bar; }

    // The area inside the frame that shows the content, in the box's coordinates.
    QRect clientRect() const;
    QWidget* viewport() const { return m_viewport; }
    int scrollOffset() const { return m_offset; }
    int maximumScrollOffset() const;
    void scrollTo(int offset);
    void scrollToTop() { scrollTo(0); }

    void setVisible(bool visible) override;
    QSize sizeHint() const override { return QSize(277, 200); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateScrollState();

    QWidget* m_viewport = nullptr;
    QPointer<QWidget> m_content;
    QPointer<SkinScrollBar> m_bar;
    QPoint m_home;
    int m_offset = 0;
};

} // namespace disc
