#include "WordSortLines.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace disc {

namespace {

// A line's place while sorting: the first 16 bytes of its key held in the entry, so most
// comparisons end without reading the key from the shared buffer.
struct Entry {
    std::uint64_t head[2]; // key bytes 0-7 and 8-15, big-endian, zero past the key's end
    std::size_t keyAt;
    std::size_t keyLength;
    std::size_t line;
};

constexpr std::size_t kHeadBytes = sizeof(Entry::head);

std::uint64_t BigEndianWord(std::string_view bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i)
        word = word << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    return word;
}

} // namespace

std::vector<std::size_t> SortLinesDroppingEqual(std::span<const std::string> lines,
                                                const WordSort& order) {
    // A key takes 3 bytes for a letter, 4 for a mark, and 4 more in all.
    std::size_t textBytes = 0;
    for (const std::string& line : lines)
        textBytes += line.size();
    std::string keys;
    keys.reserve(3 * textBytes + 4 * lines.size());
    std::vector<Entry> entries;
    entries.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t at = keys.size();
        order.AppendSortKey(lines[i], keys);
        entries.push_back({{}, at, keys.size() - at, i});
    }
    for (Entry& e : entries) {
        const std::string_view key(keys.data() + e.keyAt, e.keyLength);
        e.head[0] = BigEndianWord(key);
        e.head[1] = BigEndianWord(key.substr(std::min<std::size_t>(8, key.size())));
    }

    // Equal heads mean the keys agree up to the shorter one's end or byte 16, whichever
    // comes first (zero padding alone cannot make them equal: the rest is compared).
    auto compareKeys = [&keys](const Entry& a, const Entry& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0] ? -1 : 1;
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1] ? -1 : 1;
        const std::size_t same = std::min({kHeadBytes, a.keyLength, b.keyLength});
        const std::string_view restA(keys.data() + a.keyAt + same, a.keyLength - same);
        const std::string_view restB(keys.data() + b.keyAt + same, b.keyLength - same);
        return restA.compare(restB);
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const int c = compareKeys(a, b);
        return c != 0 ? c < 0 : a.line < b.line;
    });

    std::vector<std::size_t> kept;
    kept.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == 0 || compareKeys(entries[i - 1], entries[i]) != 0)
            kept.push_back(entries[i].line);
    }
    return kept;
}

} // namespace disc
