#pragma once

#include "qt/TextLines.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <string_view>
#include <vector>

class QPainter;
class QRectF;

namespace disc {

// A transparent label: draws its caption over whatever its parent paints.
//
// In the caption a single "&" is not drawn and underlines the next character; "&&" draws one
// "&". The label is re-measured when its caption, font or colour changes to a new value (setting
// the value it already has is not a change), so a width set by hand survives repeated updates of
// the same text.
//
// The caption is split into lines once for each caption, font, mode and wrapping width, and a
// paint draws only the lines it reaches; a colour change re-measures from what was measured.
class CaptionLabel : public QWidget {
    Q_OBJECT

  public:
    enum class SizeMode {
        AutoSize,    // takes the size of its caption; lines break only where the caption does
        WrapToWidth, // keeps its width, takes the height of the word-wrapped caption
        FixedBox,    // keeps its size; the caption is word-wrapped inside it
    };

    // A line longer than this is measured and drawn as its first kShownLineLength characters:
    // that is already wider than any screen, so it is all of the line that can show. With a
    // maximum caption width, a long line is measured and drawn only as far as past that width.
    // A wrapped line holds no more.
    static constexpr int kShownLineLength = kLongestLine;

    explicit CaptionLabel(QWidget* parent = nullptr);
    // A label in `font` from the start, never measured in the widget's own font.
    explicit CaptionLabel(const QFont& font, QWidget* parent = nullptr);

    void setCaptionBytes(std::string_view cp1251);
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    // The caption as drawn: mnemonic markers removed.
    QString displayText() const { return m_text; }

    // Bold, underline and the pixel size come with the font.
    void setCaptionFont(const QFont& font);
    QFont captionFont() const { return m_font; }
    void setTextColor(const QColor& color);
    QColor textColor() const { return m_color; }
    // Horizontal alignment of each line; vertical alignment of the text block in the label.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }

    void setSizeMode(SizeMode mode);
    SizeMode sizeMode() const { return m_mode; }
    // In auto-size mode a longer caption is cut at this width (no ellipsis); 0 means no limit.
    void setMaximumCaptionWidth(int width);
    int maximumCaptionWidth() const { return m_maxWidth; }

    // Sets the width directly. In auto-size mode it holds until the next re-measure; in
    // wrap-to-width mode the caption is wrapped again to the new width.
    void setLabelWidth(int width);

    QSize sizeHint() const override { return size(); }

  signals:
    void clicked();
    void doubleClicked();
    void mousePressed(Qt::MouseButton button);
    void mouseMoved();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    struct Line {
        int start = 0;
        int length = 0; // the characters drawn: those that can show
        int width = -1; // their advance; -1 until needed
    };

    void init();
    void remeasure();
    void invalidateLines() { m_linesValid = false; }
    std::vector<Line>& lines();
    int lineWidth(Line& line) const;
    // Draws the characters [start, start + length) of the drawn text, one shaped piece of a line.
    void drawPiece(QPainter& painter, const QRectF& rect, int start, int length,
                   bool endsLine) const;
    bool wraps() const { return m_mode != SizeMode::AutoSize; }

    QString m_caption;
    QString m_text;                // caption as drawn
    std::vector<int> m_underlined; // positions in m_text of the mnemonic characters
    QFont m_font;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    SizeMode m_mode = SizeMode::AutoSize;
    int m_maxWidth = 0;
    bool m_leftPressed = false;

    std::vector<Line> m_lines; // m_text split for m_linesWrapWidth (-1: only at line breaks)
    int m_linesWrapWidth = -1;
    bool m_linesValid = false;
    int m_widestLine = 0; // in auto-size mode
};

} // namespace disc
