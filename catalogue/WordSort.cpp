#include "WordSort.h"

#include "WordSortTable.h"

#include <cstdint>

namespace disc {

namespace {

constexpr char kApostrophe = '\'';
constexpr char kHyphen = '-';
// Between the levels of a key, and at its end: below the first byte of every weight.
constexpr char kLevelSeparator = '\x01';
constexpr char kLevelsEnd = '\x00';

template <typename Weight> void AppendBigEndian(std::string& out, Weight weight) {
    char bytes[sizeof(Weight)];
    for (std::size_t i = 0; i < sizeof(Weight); ++i)
        bytes[i] = static_cast<char>(weight >> (8 * (sizeof(Weight) - 1 - i)));
    out.append(bytes, sizeof(Weight));
}

struct Step {
    wordsort::Elements elements;
    std::size_t bytes;
};

// The elements of the byte at `at`, or of the pair of bytes starting there.
Step StepAt(const wordsort::Table& table, std::string_view text, std::size_t at) {
    const auto byte = static_cast<std::uint8_t>(text[at]);
    if (at + 1 < text.size()) {
        const auto next = static_cast<std::uint8_t>(text[at + 1]);
        for (const wordsort::Contraction& pair : table.contractions) {
            if (pair.lead == byte && pair.next == next)
                return {pair.elements, 2};
        }
    }
    return {table.bytes[byte], 1};
}

} // namespace

WordSort::WordSort() : table_(wordsort::CatalogueTable()) {}

// The key is the text's collation key without hyphens and apostrophes: its primary weights,
// the level separator, its secondary weights (fixed-width, big-endian, so bytes compare as the
// weights do) and the end mark; then, as the last tie-break, the marks in order of position:
// (position, apostrophe before hyphen). A text with no marks has nothing after the end mark, so
// it sorts first.
std::string WordSort::SortKey(std::string_view cp1251Text) const {
    std::string stripped;
    stripped.reserve(cp1251Text.size());
    std::string marks;
    for (std::size_t i = 0; i < cp1251Text.size(); ++i) {
        const char c = cp1251Text[i];
        if (c == kApostrophe || c == kHyphen) {
            AppendBigEndian(marks, static_cast<std::uint32_t>(i));
            marks.push_back(c == kApostrophe ? '\x01' : '\x02');
        } else {
            stripped.push_back(c);
        }
    }

    // Most bytes give one element with both weights.
    std::string key;
    key.reserve(stripped.size() * 4 + 2 + marks.size());
    std::string secondaries;
    secondaries.reserve(stripped.size() * 2);
    for (std::size_t i = 0; i < stripped.size();) {
        const Step step = StepAt(table_, stripped, i);
        const auto elements = table_.elements.subspan(step.elements.first, step.elements.count);
        for (const wordsort::Element& e : elements) {
            if (e.primary != 0)
                AppendBigEndian(key, e.primary);
            if (e.secondary != 0)
                AppendBigEndian(secondaries, e.secondary);
        }
        i += step.bytes;
    }
    key += kLevelSeparator;
    key += secondaries;
    key += kLevelsEnd;
    key += marks;
    return key;
}

int WordSort::Compare(std::string_view a, std::string_view b) const {
    return SortKey(a).compare(SortKey(b));
}

} // namespace disc
