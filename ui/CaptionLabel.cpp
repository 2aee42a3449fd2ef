#include "CaptionLabel.h"

#include "Accessibility.h"
#include "Cp1251.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace disc {

namespace {

struct DrawnText {
    QString text;
    std::vector<int> underlined; // ascending positions in text
};

// Removes mnemonic markers and unifies line breaks to '\n'.
DrawnText StripMnemonics(const QString& caption) {
    DrawnText drawn;
    drawn.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == u'&') {
            if (i + 1 == caption.size()) {
                break; // a trailing lone marker underlines nothing
            }
            if (caption[i + 1] == u'&') {
                drawn.text += u'&';
                ++i;
            } else {
                drawn.underlined.push_back(static_cast<int>(drawn.text.size()));
            }
        } else if (c == u'\r') {
            drawn.text += u'\n';
            if (i + 1 < caption.size() && caption[i + 1] == u'\n') {
                ++i;
            }
        } else {
            drawn.text += c;
        }
    }
    return drawn;
}

// Advances already measured, shared by all labels: the window's labels use a few fonts, many
// share a caption, and a label measures its text again on every re-measure and paint, while
// shaping the text is what a measurement costs. Only pixel-sized fonts are kept, as their
// advances do not depend on the screen. Emptied when the font database changes, and with the
// application, which the fonts must not outlive.
class AdvanceCache {
  public:
    static AdvanceCache& instance() {
        static AdvanceCache cache;
        return cache;
    }

    int advance(const QFont& font, const QFontMetrics& metrics, const QString& text) {
        if (font.pixelSize() <= 0)
            return metrics.horizontalAdvance(text);
        watchApplication();
        std::pair<QFont, QString> key(font, text);
        const auto found = m_advances.constFind(key);
        if (found != m_advances.cend())
            return *found;
        const int measured = metrics.horizontalAdvance(text);
        if (m_advances.size() >= kCapacity)
            m_advances.clear();
        m_advances.insert(std::move(key), measured);
        return measured;
    }

  private:
    static constexpr qsizetype kCapacity = 1024;

    void watchApplication() {
        if (m_watched == QCoreApplication::instance())
            return;
        m_watched = QCoreApplication::instance();
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { instance().m_advances.clear(); });
        qAddPostRoutine([] { instance().m_advances.clear(); });
    }

    QHash<std::pair<QFont, QString>, int> m_advances;
    QPointer<QCoreApplication> m_watched; // the application the cache is emptied with
};

int Advance(const QFont& font, const QFontMetrics& metrics, const QString& text) {
    return AdvanceCache::instance().advance(font, metrics, text);
}

int Advance(const QFont& font, const QFontMetrics& metrics, const QString& text, int start,
            int length) {
    return Advance(font, metrics, text.mid(start, length));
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

void CaptionLabel::setCaptionBytes(const std::string& cp1251) {
    setCaption(QString::fromStdU16String(Cp1251ToUtf16(cp1251)));
}

void CaptionLabel::setCaption(const QString& caption) {
    if (caption == m_caption) {
        return;
    }
    m_caption = caption;
    DrawnText drawn = StripMnemonics(caption);
    m_text = std::move(drawn.text);
    m_underlined = std::move(drawn.underlined);
    NotifyAccessibleNameChanged(this);
    remeasure();
}

void CaptionLabel::setCaptionFont(const QFont& font) {
    if (font == m_font) {
        return;
    }
    m_font = font;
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
    remeasure();
}

void CaptionLabel::setMaximumCaptionWidth(int width) {
    width = std::max(width, 0);
    if (width == m_maxWidth) {
        return;
    }
    m_maxWidth = width;
    remeasure();
}

void CaptionLabel::setLabelWidth(int width) {
    resize(std::max(width, 0), height());
    if (m_mode == SizeMode::WrapToWidth) {
        remeasure(); // a hidden widget gets its resize event only when shown
    }
}

void CaptionLabel::remeasure() {
    const QFontMetrics metrics(m_font);
    // An empty caption still takes the size of one space, as the classic label did.
    const QString measured = m_text.isEmpty() ? QStringLiteral(" ") : m_text;
    switch (m_mode) {
    case SizeMode::AutoSize: {
        int w = 0;
        int lines = 0;
        for (const QStringView line : QStringView(measured).split(u'\n')) {
            w = std::max(w, Advance(m_font, metrics, line.toString()));
            ++lines;
        }
        if (m_maxWidth > 0) {
            w = std::min(w, m_maxWidth);
        }
        resize(w, lines * metrics.height());
        break;
    }
    case SizeMode::WrapToWidth:
        resize(width(), static_cast<int>(layoutLines(width()).size()) * metrics.height());
        break;
    case SizeMode::FixedBox:
        break;
    }
    update();
}

// Splits the drawn text into lines: at '\n', and with wrapWidth >= 0 also at spaces so that each
// line fits; a word wider than the line is broken at any character. Spaces at a wrap are dropped.
std::vector<CaptionLabel::Line> CaptionLabel::layoutLines(int wrapWidth) const {
    std::vector<Line> lines;
    const QFontMetrics metrics(m_font);
    const QString& text = m_text;
    const int size = static_cast<int>(text.size());
    int paragraphStart = 0;
    while (paragraphStart <= size) {
        int paragraphEnd = static_cast<int>(text.indexOf(u'\n', paragraphStart));
        if (paragraphEnd < 0) {
            paragraphEnd = size;
        }
        int pos = paragraphStart;
        if (wrapWidth < 0 || pos == paragraphEnd) {
            lines.push_back({pos, paragraphEnd - pos});
            pos = paragraphEnd;
        }
        while (pos < paragraphEnd) {
            // Take as many whole words (with the spaces before them) as fit.
            int fitEnd = -1;
            int scan = pos;
            while (scan < paragraphEnd) {
                int wordEnd = scan;
                while (wordEnd < paragraphEnd && text[wordEnd] == u' ') {
                    ++wordEnd;
                }
                while (wordEnd < paragraphEnd && text[wordEnd] != u' ') {
                    ++wordEnd;
                }
                if (Advance(m_font, metrics, text, pos, wordEnd - pos) > wrapWidth) {
                    break;
                }
                fitEnd = wordEnd;
                scan = wordEnd;
            }
            if (fitEnd > pos) {
                lines.push_back({pos, fitEnd - pos});
                pos = fitEnd;
                while (pos < paragraphEnd && text[pos] == u' ') {
                    ++pos;
                }
                continue;
            }
            // Not even the first word fits: cut it where the line is full (at least one
            // character, so the layout always advances).
            int cut = pos + 1;
            while (cut < paragraphEnd && text[cut] != u' ' &&
                   Advance(m_font, metrics, text, pos, cut + 1 - pos) <= wrapWidth) {
                ++cut;
            }
            lines.push_back({pos, cut - pos});
            pos = cut;
            while (pos < paragraphEnd && text[pos] == u' ') {
                ++pos;
            }
        }
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_color);
    const QFontMetrics metrics(m_font);
    const int lineHeight = metrics.height();
    const std::vector<Line> lines = layoutLines(wraps() ? width() : -1);

    const int blockHeight = static_cast<int>(lines.size()) * lineHeight;
    int y = 0;
    if (m_alignment & Qt::AlignBottom) {
        y = height() - blockHeight;
    } else if (m_alignment & Qt::AlignVCenter) {
        y = (height() - blockHeight) / 2;
    }
    for (const Line& line : lines) {
        // Qt draws the mnemonic underline itself; rebuild the markers for this line only.
        QString marked;
        marked.reserve(line.length + 4);
        for (int i = line.start; i < line.start + line.length; ++i) {
            if (m_text[i] == u'&') {
                marked += u'&';
            } else if (std::binary_search(m_underlined.begin(), m_underlined.end(), i)) {
                marked += u'&';
            }
            marked += m_text[i];
        }
        const int lineWidth = Advance(m_font, metrics, m_text, line.start, line.length);
        int x = 0;
        if (m_alignment & Qt::AlignRight) {
            x = width() - lineWidth;
        } else if (m_alignment & Qt::AlignHCenter) {
            x = (width() - lineWidth) / 2;
        }
        painter.drawText(QRect(x, y, lineWidth, lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic |
                             Qt::TextDontClip,
                         marked);
        y += lineHeight;
    }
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
