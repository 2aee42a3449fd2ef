/*
 * Measures text width by cutting it into pieces of at most kShapedPieceLength characters with
 * ShapedPieceEnd. Each piece is measured through one process-wide AdvanceCache and the fractional
 * advances are summed. The cache maps a font and a piece string to its advance and charges
 * EntryBytes for each entry. When the next entry would pass the bound, it empties itself whole;
 * fonts without a pixel size bypass it. Every real measurement goes through measure, which feeds
 * the counters that the TextAdvance statistics functions report.
 */
#include "qt/TextAdvance.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace disc {

namespace {

// What one entry costs beside its text: the key's font and string headers, the value and the
// hash node around them.
constexpr std::size_t kEntryOverhead = sizeof(std::pair<QFont, QString>) + sizeof(qreal) + 32;

// A 10-character piece counts as 20 bytes of UTF-16 plus kEntryOverhead.
std::size_t EntryBytes(const QString& text) {
    return static_cast<std::size_t>(text.size()) * sizeof(QChar) + kEntryOverhead;
}

constexpr char16_t kJoiner = 0x200D;

// True when a piece may start at `i`: not inside a surrogate pair, nor before a mark or on
// either side of a joiner, which shape together with what precedes them.
bool StartsCluster(QStringView text, qsizetype i) {
    // Reads text[i - 1], so i must be at least 1; ShapedPieceEnd only asks past start +
    // kShapedPieceLength / 2.
    const QChar c = text[i];
    if (c.isLowSurrogate() && text[i - 1].isHighSurrogate())
        return false;
    // A high surrogate is combined with its low half so that marks outside the Basic Multilingual
    // Plane are recognised too.
    const char32_t code = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                              ? QChar::surrogateToUcs4(c, text[i + 1])
                              : c.unicode();
    return !QChar::isMark(code) && code != kJoiner && text[i - 1] != QChar(kJoiner);
}

class AdvanceCache {
  public:
    static AdvanceCache& instance() {
        static AdvanceCache cache;
        return cache;
    }

    // The advance of one piece.
    qreal advance(const QFont& font, const QFontMetrics& metrics, QStringView piece) {
        // Without a pixel size the advance is shaped on every call, and measure still counts it.
        if (font.pixelSize() <= 0)
            return measure(metrics, piece.toString());
        watchApplication();
        std::pair<QFont, QString> key(font, piece.toString());
        const auto found = m_advances.constFind(key);
        if (found != m_advances.cend())
            return *found;
        const qreal measured = measure(metrics, key.second);
        const std::size_t bytes = EntryBytes(key.second);
        // The whole cache is dropped rather than some entries, so the byte count restarts from
        // this one entry.
        if (m_bytes + bytes > kTextAdvanceCacheBytes)
            clear();
        m_advances.insert(std::move(key), measured);
        m_bytes += bytes;
        return measured;
    }

    std::size_t bytes() const { return m_bytes; }
    std::uint64_t shapedCharacters() const { return m_shaped; }
    qsizetype longestShaped() const { return m_longest; }

  private:
    qreal measure(const QFontMetrics& metrics, const QString& piece) {
        m_shaped += static_cast<std::uint64_t>(piece.size());
        m_longest = std::max(m_longest, piece.size());
        return QFontMetricsF(metrics).horizontalAdvance(piece);
    }

    void clear() {
        m_advances.clear();
        m_bytes = 0;
    }

    // m_watched turns null when the application is destroyed, so a later application gets its own
    // connection and post routine.
    void watchApplication() {
        if (m_watched == QCoreApplication::instance())
            return;
        m_watched = QCoreApplication::instance();
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { instance().clear(); });
        qAddPostRoutine([] { instance().clear(); });
    }

    QHash<std::pair<QFont, QString>, qreal> m_advances;
    std::size_t m_bytes = 0;
    std::uint64_t m_shaped = 0;
    qsizetype m_longest = 0;
    QPointer<QCoreApplication> m_watched; // the application the cache is emptied with
};

} // namespace

// With 300 characters and start 0, a cut is sought at ends 128 down to 65: first after a space,
// then before a cluster start, else at 128 (or 127 inside a surrogate pair).
qsizetype ShapedPieceEnd(QStringView text, qsizetype start) {
    const qsizetype longest = start + kShapedPieceLength;
    if (text.size() <= longest)
        return text.size();
    const qsizetype shortest = start + kShapedPieceLength / 2;
    for (qsizetype end = longest; end > shortest; --end) {
        if (text[end - 1] == u' ')
            return end;
    }
    for (qsizetype end = longest; end > shortest; --end) {
        if (StartsCluster(text, end))
            return end;
    }
    return text[longest].isLowSurrogate() && text[longest - 1].isHighSurrogate() ? longest - 1
                                                                                 : longest;
}

qreal TextAdvanceF(const QFont& font, const QFontMetrics& metrics, QStringView text) {
    AdvanceCache& cache = AdvanceCache::instance();
    qreal advance = 0;
    // Every piece is non-empty because ShapedPieceEnd returns more than start, so the loop ends.
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = ShapedPieceEnd(text, start);
        advance += cache.advance(font, metrics, text.mid(start, end - start));
        start = end;
    }
    return advance;
}

// Rounding happens once on the sum, so the pieces' fractions do not pile up into pixel errors.
int TextAdvance(const QFont& font, const QFontMetrics& metrics, const QString& text) {
    return qRound(TextAdvanceF(font, metrics, text));
}

std::size_t TextAdvanceCacheBytes() {
    return AdvanceCache::instance().bytes();
}

std::uint64_t TextAdvanceShapedCharacters() {
    return AdvanceCache::instance().shapedCharacters();
}

qsizetype TextAdvanceLongestShaped() {
    return AdvanceCache::instance().longestShaped();
}

} // namespace disc
