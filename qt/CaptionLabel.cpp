#include "qt/CaptionLabel.h"

#include "qt/Accessibility.h"
#include "qt/TextAdvance.h"
#include "qt/TextLines.h"
#include "text/CaptionText.h"
#include "text/Cp1251Table.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace disc {

namespace {

struct DrawnText {
    QString text;
    std::vector<int> underlined; // ascending positions in text
};

// The caption as drawn (ForEachDrawnUnit). A caption the rule leaves as it is shares its
// characters.
DrawnText StripMnemonics(const QString& caption) {
    DrawnText drawn;
    const std::u16string_view units(reinterpret_cast<const char16_t*>(caption.utf16()),
                                    static_cast<size_t>(caption.size()));
    if (!ChangesWhenDrawn(units)) {
        drawn.text = caption;
        return drawn;
    }
    drawn.text.reserve(caption.size());
    ForEachDrawnUnit(
        units, [&drawn](char16_t c) { drawn.text += QChar(c); },
        [&drawn] { drawn.underlined.push_back(static_cast<int>(drawn.text.size())); });
    return drawn;
}

// Characters first measured of a long line in auto-size mode, doubled until wider than the label
// may grow.
constexpr int kFirstShownLength = 256;

// The first `length` characters from `start`, but at most `cap`, one fewer where that would split
// a surrogate pair.
int ShownLength(const QString& text, int start, int length, int cap) {
    if (length <= cap)
        return length;
    if (text[start + cap].isLowSurrogate() && text[start + cap - 1].isHighSurrogate())
        --cap;
    return cap;
}

} // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QWidget(parent), m_font(font()) {
    init();
}

CaptionLabel::CaptionLabel(const QFont& font, QWidget* parent) : QWidget(parent), m_font(font) {
    init();
}

void CaptionLabel::init() {
    InstallAccessibility(); // a screen reader reads the caption as the label's name
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // mouseMoved() also fires with no button held
    remeasure();
}

void CaptionLabel::setCaptionBytes(std::string_view cp1251) {
    // Decoded straight into the caption: a name can be hundreds of megabytes, and is not copied
    // once more on the way.
    QString caption(static_cast<qsizetype>(cp1251.size()), Qt::Uninitialized);
    QChar* out = caption.data();
    for (const char byte : cp1251) {
        *out++ = QChar(byte == '\0' ? kNulMark : kCp1251Table[static_cast<unsigned char>(byte)]);
    }
    setCaption(caption);
}

void CaptionLabel::setCaption(const QString& caption) {
    if (caption == m_caption) {
        return;
    }
    m_caption = caption;
    DrawnText drawn = StripMnemonics(caption);
    m_text = std::move(drawn.text);
    m_underlined = std::move(drawn.underlined);
    invalidateLines();
    NotifyAccessibleNameChanged(this);
    remeasure();
}

void CaptionLabel::setCaptionFont(const QFont& font) {
    if (font == m_font) {
        return;
    }
    m_font = font;
    invalidateLines();
    remeasure();
}

void CaptionLabel::setTextColor(const QColor& color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    // Colour does not change the size, but any font change re-measures, so a width set by
    // hand is given up here as well.
    remeasure();
}

void CaptionLabel::setAlignment(Qt::Alignment alignment) {
    if (alignment == m_alignment) {
        return;
    }
    m_alignment = alignment;
    update();
}

void CaptionLabel::setSizeMode(SizeMode mode) {
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    invalidateLines();
    remeasure();
}

void CaptionLabel::setMaximumCaptionWidth(int width) {
    width = std::max(width, 0);
    if (width == m_maxWidth) {
        return;
    }
    m_maxWidth = width;
    invalidateLines();
    remeasure();
}

void CaptionLabel::setLabelWidth(int width) {
    resize(std::max(width, 0), height());
    if (m_mode == SizeMode::WrapToWidth) {
        remeasure(); // a hidden widget gets its resize event only when shown
    }
}

void CaptionLabel::remeasure() {
    const int lineHeight = QFontMetrics(m_font).height();
    // Heights beyond what a widget can take are cut there.
    auto blockHeight = [lineHeight](std::size_t lineCount) {
        return static_cast<int>(std::min<std::int64_t>(
            static_cast<std::int64_t>(lineCount) * lineHeight, QWIDGETSIZE_MAX));
    };
    switch (m_mode) {
    case SizeMode::AutoSize: {
        const std::size_t lineCount = lines().size();
        // An empty caption still takes the size of one space, as a Windows label does.
        int w = m_text.isEmpty() ? TextAdvance(m_font, QFontMetrics(m_font), QStringLiteral(" "))
                                 : m_widestLine;
        if (m_maxWidth > 0) {
            w = std::min(w, m_maxWidth);
        }
        resize(w, blockHeight(lineCount));
        break;
    }
    case SizeMode::WrapToWidth:
        resize(width(), blockHeight(lines().size()));
        break;
    case SizeMode::FixedBox:
        break;
    }
    update();
}

// Splits the drawn text at '\n' and, when the label wraps, at spaces so that each line fits its
// width (see SplitTextLines). Kept until the text, font, mode or wrapping width changes.
std::vector<CaptionLabel::Line>& CaptionLabel::lines() {
    const int wrapWidth = wraps() ? width() : -1;
    if (m_linesValid && m_linesWrapWidth == wrapWidth) {
        return m_lines;
    }
    const QFontMetrics metrics(m_font);
    const MeasureSpan measure = [this, &metrics](int start, int length) {
        return TextAdvance(m_font, metrics, m_text.mid(start, length));
    };
    m_lines.clear();
    for (const TextLine& line : SplitTextLines(m_text, wrapWidth, measure)) {
        m_lines.push_back(
            {line.start, ShownLength(m_text, line.start, line.length, kShownLineLength)});
    }
    m_lines.shrink_to_fit();
    m_linesWrapWidth = wrapWidth;
    m_linesValid = true;
    m_widestLine = 0;
    if (!wraps()) {
        for (Line& line : m_lines) {
            // With a maximum width, what lies past it never shows.
            for (int shown = kFirstShownLength; m_maxWidth > 0 && shown < line.length; shown *= 2) {
                Line start{line.start, ShownLength(m_text, line.start, line.length, shown)};
                if (lineWidth(start) > m_maxWidth) {
                    line = start;
                    break;
                }
            }
            m_widestLine = std::max(m_widestLine, lineWidth(line));
        }
    }
    return m_lines;
}

int CaptionLabel::lineWidth(Line& line) const {
    if (line.width < 0) {
        line.width = TextAdvance(m_font, QFontMetrics(m_font), m_text.mid(line.start, line.length));
    }
    return line.width;
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (m_text.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(m_font);
    const int lineHeight = metrics.height();
    std::vector<Line>& all = lines();
    const auto lineCount = static_cast<std::int64_t>(all.size());

    const std::int64_t blockHeight = lineCount * lineHeight;
    std::int64_t top = 0;
    if (m_alignment & Qt::AlignBottom) {
        top = height() - blockHeight;
    } else if (m_alignment & Qt::AlignVCenter) {
        top = (height() - blockHeight) / 2;
    }
    // Only the lines the repainted area reaches: a long text scrolled in a box shows a few.
    const QRect area = event->rect();
    auto lineAt = [&](int y) {
        const std::int64_t fromTop = y - top;
        return fromTop < 0 ? -1 : fromTop / lineHeight;
    };
    const std::int64_t first = std::max<std::int64_t>(lineAt(area.top()), 0);
    const std::int64_t last = std::min(lineAt(area.bottom()), lineCount - 1);

    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_color);
    for (std::int64_t i = first; i <= last; ++i) {
        Line& line = all[static_cast<std::size_t>(i)];
        int x = 0;
        int w = width();
        if (m_alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
            w = lineWidth(line);
            x = (m_alignment & Qt::AlignRight) ? width() - w : (width() - w) / 2;
        }
        const auto y = static_cast<int>(top + i * lineHeight);
        // In the pieces it was measured in, each where the ones before it end.
        const QStringView lineText = QStringView(m_text).mid(line.start, line.length);
        qreal pieceX = 0;
        for (qsizetype start = 0; start < lineText.size();) {
            const qsizetype end = ShapedPieceEnd(lineText, start);
            drawPiece(painter, QRectF(x + pieceX, y, w - pieceX, lineHeight),
                      line.start + static_cast<int>(start), static_cast<int>(end - start),
                      end == lineText.size());
            if (end < lineText.size()) {
                pieceX += TextAdvanceF(m_font, metrics, lineText.mid(start, end - start));
            }
            start = end;
        }
    }
}

bool CaptionLabel::event(QEvent* event) {
    // A label hidden in its window has no accessible name (AccessibleCaption).
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        NotifyAccessibleNameChanged(this);
    return QWidget::event(event);
}

void CaptionLabel::drawPiece(QPainter& painter, const QRectF& rect, int start, int length,
                             bool endsLine) const {
    // A soft hyphen shows where a line ends, and the toolkit takes a piece's end for one.
    int end = start + length;
    if (!endsLine) {
        while (end > start && m_text[end - 1] == QChar(QChar::SoftHyphen)) {
            --end;
        }
    }
    // Qt draws the mnemonic underline itself; rebuild the markers for this piece only.
    QString marked;
    marked.reserve(end - start + 4);
    for (int c = start; c < end; ++c) {
        if (m_text[c] == u'&' || std::binary_search(m_underlined.begin(), m_underlined.end(), c)) {
            marked += u'&';
        }
        marked += m_text[c];
    }
    painter.drawText(rect,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic |
                         Qt::TextDontClip,
                     marked);
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_mode == SizeMode::WrapToWidth && event->size().width() != event->oldSize().width()) {
        remeasure();
    }
}

void CaptionLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
    }
    emit mousePressed(event->button());
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_leftPressed) {
        return;
    }
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Takes the place of the second press of a double click; the release that follows is not a
    // click.
    m_leftPressed = false;
    emit mousePressed(event->button());
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

void CaptionLabel::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

} // namespace disc
