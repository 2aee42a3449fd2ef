#include "catalogue/WordSort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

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
// Every catalogue line is keyed at least once while loading, so this is one pass over the
// text: the primary weights go straight into the key, the accents and special weights, whose
// places depend on how many letters there are, are gathered aside (on the stack for a text
// of ordinary length) and copied after them.
void WordSort::AppendSortKey(std::string_view cp1251Text, std::string& key) const {
    constexpr std::size_t kTextOnStack = 256;
    constexpr std::size_t kAsideBytesPerByte = 5; // an accent, or a special weight and its place
    std::array<char, kAsideBytesPerByte * kTextOnStack> onStack;
    std::unique_ptr<char[]> onHeap;
    char* aside = onStack.data();
    if (cp1251Text.size() > kTextOnStack) {
        onHeap = std::make_unique_for_overwrite<char[]>(kAsideBytesPerByte * cp1251Text.size());
        aside = onHeap.get();
    }
    char* const accents = aside;
    char* const specials = aside + cp1251Text.size();

    const std::size_t start = key.size();
    key.resize(start + MostKeyBytes(cp1251Text.size()));
    char* const base = key.data();
    char* out = base + start;
    char* accent = accents;
    char* accentsEnd = accents; // after the last accent that is not plain
    char* special = specials;
    std::uint16_t position = 0xFFFF;
    // Read before writing: the key's bytes could alias this object and the table as far as
    // the compiler knows, and it would read them again after each byte written.
    const wordsort::Table& table = table_;
    for (const char c : cp1251Text) {
        const wordsort::ByteWeights& w = table[static_cast<std::uint8_t>(c)];
        const std::uint16_t primary = w.primary;
        const std::uint8_t accentWeight = w.accent;
        if (primary != 0) {
            *out++ = static_cast<char>(primary >> 8);
            *out++ = static_cast<char>(primary);
            *accent++ = static_cast<char>(accentWeight);
            if (accentWeight != wordsort::kPlainAccent)
                accentsEnd = accent;
            --position; // Windows keeps 16 bits: past 65,535 letters it wraps
        } else if (w.special != 0) {
            *special++ = static_cast<char>(position >> 8);
            *special++ = static_cast<char>(position);
            *special++ = static_cast<char>(w.special >> 8);
            *special++ = static_cast<char>(w.special);
        }
    }
    *out++ = kLevelSeparator;
    out = std::copy(accents, accentsEnd, out);
    for (int level = 0; level < 3; ++level)
        *out++ = kLevelSeparator;
    out = std::copy(specials, special, out);
    key.resize(std::size_t(out - base));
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
