#include "WordSort.h"

#include "WordSortTable.h"

#include <algorithm>
#include <cstdint>

namespace disc {

namespace {

constexpr char kApostrophe = '\'';
constexpr char kHyphen = '-';
// Between the levels of a key, and at its end: below the first byte of every weight.
constexpr char kLevelSeparator = '\x01';
constexpr char kLevelsEnd = '\x00';

template <typename Weight> char* PutBigEndian(char* out, Weight weight) {
    for (std::size_t i = 0; i < sizeof(Weight); ++i)
        *out++ = static_cast<char>(weight >> (8 * (sizeof(Weight) - 1 - i)));
    return out;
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

std::size_t MaxStepElements(const wordsort::Table& table) {
    std::size_t most = 0;
    for (const wordsort::Elements& byte : table.bytes)
        most = std::max<std::size_t>(most, byte.count);
    for (const wordsort::Contraction& pair : table.contractions)
        most = std::max<std::size_t>(most, pair.elements.count);
    return most;
}

} // namespace

WordSort::WordSort(const wordsort::Table& table)
    : table_(table), maxStepElements_(MaxStepElements(table_)) {}

// The key is the text's collation key without hyphens and apostrophes: its primary weights,
// the level separator, its secondary weights (fixed-width, big-endian, so bytes compare as the
// weights do) and the end mark; then, as the last tie-break, the marks in order of position:
// (position, apostrophe before hyphen). A text with no marks has nothing after the end mark, so
// it sorts first.
//
// Every catalogue line is keyed once while loading, so the key is written straight into
// buffers sized for the longest key the text could give, and cut to length at the end.
std::string WordSort::SortKey(std::string_view cp1251Text) const {
    const std::size_t length = cp1251Text.size();
    std::string stripped(length, '\0');
    std::string marks(length * (sizeof(std::uint32_t) + 1), '\0');
    char* strippedEnd = stripped.data();
    char* marksEnd = marks.data();
    for (std::size_t i = 0; i < length; ++i) {
        const char c = cp1251Text[i];
        if (c == kApostrophe || c == kHyphen) {
            marksEnd = PutBigEndian(marksEnd, static_cast<std::uint32_t>(i));
            *marksEnd++ = c == kApostrophe ? '\x01' : '\x02';
        } else {
            *strippedEnd++ = c;
        }
    }
    stripped.resize(std::size_t(strippedEnd - stripped.data()));
    marks.resize(std::size_t(marksEnd - marks.data()));

    const std::size_t elements = stripped.size() * maxStepElements_;
    std::string key(elements * sizeof(std::uint32_t) + 1 + elements * sizeof(std::uint16_t) + 1,
                    '\0');
    std::string secondaries(elements * sizeof(std::uint16_t), '\0');
    char* keyEnd = key.data();
    char* secondariesEnd = secondaries.data();
    for (std::size_t i = 0; i < stripped.size();) {
        const Step step = StepAt(table_, stripped, i);
        const wordsort::Element* e = table_.elements.data() + step.elements.first;
        for (const wordsort::Element* end = e + step.elements.count; e != end; ++e) {
            if (e->primary != 0)
                keyEnd = PutBigEndian(keyEnd, e->primary);
            if (e->secondary != 0)
                secondariesEnd = PutBigEndian(secondariesEnd, e->secondary);
        }
        i += step.bytes;
    }
    *keyEnd++ = kLevelSeparator;
    const std::size_t secondaryBytes = std::size_t(secondariesEnd - secondaries.data());
    keyEnd = std::copy_n(secondaries.data(), secondaryBytes, keyEnd);
    *keyEnd++ = kLevelsEnd;
    key.resize(std::size_t(keyEnd - key.data()));
    key += marks;
    return key;
}

int WordSort::Compare(std::string_view a, std::string_view b) const {
    return SortKey(a).compare(SortKey(b));
}

} // namespace disc
