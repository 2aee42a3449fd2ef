#include "WordSort.h"

#include <cstdint>
#include <cstring>

namespace disc {

namespace {

// Ends the primary weights, the accents, and the two levels that stay empty here: case, which
// NORM_IGNORECASE drops, and one no Windows-1251 character has weights in. Below every weight.
constexpr char kLevelSeparator = '\x01';

} // namespace

// The key, as Windows composes it:
//   primary weights (2 bytes each)  01  accents (1 byte each, trailing plain ones left off)
//   01 01 01  special weights: (FFFF - primaries before it, 2 bytes) (weight, 2 bytes) each.
// So a mark sorts by how far from the start of the letters it stands, and one standing later
// sorts first.
//
// Every catalogue line is keyed once while loading: the first pass counts the weights, the
// second writes each level straight into its place in the key.
void WordSort::AppendSortKey(std::string_view cp1251Text, std::string& key) const {
    std::size_t primaries = 0;
    std::size_t specials = 0;
    for (const char c : cp1251Text) {
        const wordsort::ByteWeights& w = table_[static_cast<std::uint8_t>(c)];
        primaries += w.primary != 0;
        specials += w.special != 0;
    }

    const std::size_t start = key.size();
    const std::size_t specialsAt = start + 2 * primaries + 1 + primaries + 3;
    key.resize(specialsAt + 4 * specials);
    char* const base = key.data();
    char* primary = base + start;
    char* const accents = primary + 2 * primaries + 1;
    char* accent = accents;
    char* accentsEnd = accents; // after the last accent that is not plain
    char* special = base + specialsAt;
    std::uint16_t position = 0xFFFF;
    for (const char c : cp1251Text) {
        const wordsort::ByteWeights& w = table_[static_cast<std::uint8_t>(c)];
        if (w.primary != 0) {
            *primary++ = static_cast<char>(w.primary >> 8);
            *primary++ = static_cast<char>(w.primary);
            *accent++ = static_cast<char>(w.accent);
            if (w.accent != wordsort::kPlainAccent)
                accentsEnd = accent;
            --position; // Windows keeps 16 bits: past 65,535 letters it wraps
        } else if (w.special != 0) {
            *special++ = static_cast<char>(position >> 8);
            *special++ = static_cast<char>(position);
            *special++ = static_cast<char>(w.special >> 8);
            *special++ = static_cast<char>(w.special);
        }
    }
    *primary = kLevelSeparator;
    char* end = accentsEnd;
    for (int level = 0; level < 3; ++level)
        *end++ = kLevelSeparator;
    const std::size_t specialBytes = 4 * specials;
    std::memmove(end, base + specialsAt, specialBytes);
    key.resize(std::size_t(end - base) + specialBytes);
}

std::string WordSort::SortKey(std::string_view cp1251Text) const {
    std::string key;
    AppendSortKey(cp1251Text, key);
    return key;
}

int WordSort::Compare(std::string_view a, std::string_view b) const {
    return SortKey(a).compare(SortKey(b));
}

} // namespace disc
