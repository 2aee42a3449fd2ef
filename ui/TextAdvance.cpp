/*
 * Caches text advances keyed by font and text in one process-wide hash, with each entry's
 * estimated bytes counted against a fixed bound. Any actual measurement, whether a miss or a
 * bypass, goes through measure, which counts shaped characters. On use, the cache ties itself to
 * the running application so that it empties when the font database changes and when the
 * application is torn down.
 */
#include "ui/TextAdvance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <utility>

namespace disc {

namespace {

// What one entry costs beside its text: the key's font and string headers, the value and the
// hash node around them.
constexpr std::size_t kEntryOverhead = sizeof(std::pair<QFont, QString>) + sizeof(int) + 32;

// For example, a 10-character text counts 20 bytes plus kEntryOverhead.
std::size_t EntryBytes(const QString& text) {
    return static_cast<std::size_t>(text.size()) * sizeof(QChar) + kEntryOverhead;
}

class AdvanceCache {
  public:
    static AdvanceCache& instance() {
        static AdvanceCache cache;
        return cache;
    }

    int advance(const QFont& font, const QFontMetrics& metrics, const QString& text) {
        // Point-sized fonts report a non-positive pixel size. These, like over-long texts, are
        // measured and counted but never stored.
        if (font.pixelSize() <= 0 || text.size() > kTextAdvanceCacheLongest)
            return measure(metrics, text);
        watchApplication();
        std::pair<QFont, QString> key(font, text);
        const auto found = m_advances.constFind(key);
        if (found != m_advances.cend())
            return *found;
        const int measured = measure(metrics, text);
        const std::size_t bytes = EntryBytes(text);
        // Nothing is evicted one by one: the whole cache is dropped, then the new entry is
        // inserted, so m_bytes restarts at that entry's size.
        if (m_bytes + bytes > kTextAdvanceCacheBytes)
            clear();
        m_advances.insert(std::move(key), measured);
        m_bytes += bytes;
        return measured;
    }

    std::size_t bytes() const { return m_bytes; }
    std::uint64_t shapedCharacters() const { return m_shaped; }

  private:
    int measure(const QFontMetrics& metrics, const QString& text) {
        m_shaped += static_cast<std::uint64_t>(text.size());
        return metrics.horizontalAdvance(text);
    }

    void clear() {
        m_advances.clear();
        m_bytes = 0;
    }

    // m_watched is a QPointer, so it becomes null once the application is destroyed. A later
    // application then registers its own signal connection and post routine.
    void watchApplication() {
        if (m_watched == QCoreApplication::instance())
            return;
        m_watched = QCoreApplication::instance();
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { instance().clear(); });
        qAddPostRoutine([] { instance().clear(); });
    }

    QHash<std::pair<QFont, QString>, int> m_advances;
    std::size_t m_bytes = 0;
    std::uint64_t m_shaped = 0;
    QPointer<QCoreApplication> m_watched; // the application the cache is emptied with
};

} // namespace

int TextAdvance(const QFont& font, const QFontMetrics& metrics, const QString& text) {
    return AdvanceCache::instance().advance(font, metrics, text);
}

std::size_t TextAdvanceCacheBytes() {
    return AdvanceCache::instance().bytes();
}

std::uint64_t TextAdvanceShapedCharacters() {
    return AdvanceCache::instance().shapedCharacters();
}

} // namespace disc
