// Build-time tool: turns ICU's collation of the catalogue rules (WordSortRules.h) into the
// byte table WordSort uses (WordSortTable.h), so the program orders texts without ICU's
// collation code and data. The table is checked against the collation before it is written:
// WordSort itself, reading the new table, must sort every text of one or two bytes, and many
// longer ones, as the collation does and find them equal exactly when it does; otherwise the
// build stops.
//
//   make_wordsort_table <output.cpp>

#include "Cp1251.h"
#include "WordSort.h"
#include "WordSortRules.h"
#include "WordSortTable.h"

#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using disc::wordsort::Contraction;
using disc::wordsort::Element;
using disc::wordsort::Elements;
using disc::wordsort::Table;

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

// The hyphen and the apostrophe never reach the collation: WordSort takes them out first.
bool IsMark(unsigned char byte) {
    return byte == '-' || byte == '\'';
}

// The elements ICU gives `text`, put back together from the 32-bit halves its iterator hands
// out (the second half of a long element is marked as a continuation).
std::vector<Element> ElementsOf(const UCollator* collator, const std::u16string& text,
                                UErrorCode* status) {
    std::vector<Element> elements;
    UCollationElements* it =
        ucol_openElements(collator, reinterpret_cast<const UChar*>(text.data()),
                          static_cast<int32_t>(text.size()), status);
    if (U_FAILURE(*status))
        return elements;
    for (;;) {
        const int32_t half = ucol_next(it, status);
        if (half == UCOL_NULLORDER || U_FAILURE(*status))
            break;
        const auto bits = static_cast<std::uint32_t>(half);
        if ((bits & 0xC0) == 0xC0 && !elements.empty()) { // continuation
            elements.back().primary |= bits >> 16;
            elements.back().secondary |= (bits >> 8) & 0xFF;
            continue;
        }
        elements.push_back({bits & 0xFFFF0000, static_cast<std::uint16_t>(bits & 0xFF00)});
    }
    ucol_closeElements(it);
    // Elements ignorable at both levels add nothing to the order.
    std::erase_if(elements, [](const Element& e) { return e.primary == 0 && e.secondary == 0; });
    return elements;
}

// The table as it is built, in the types the program reads it in.
struct Built {
    std::vector<Element> elements;
    std::array<Elements, 256> bytes{};
    std::vector<Contraction> contractions;

    Table View() const { return {elements, bytes, contractions}; }
};

Elements Append(Built& built, const std::vector<Element>& run) {
    const auto first = static_cast<std::uint16_t>(built.elements.size());
    built.elements.insert(built.elements.end(), run.begin(), run.end());
    return {first, static_cast<std::uint16_t>(run.size())};
}

std::u16string ToUtf16(const std::string& bytes) {
    return disc::Cp1251ToUtf16(bytes);
}

std::string IcuKey(const UCollator* collator, const std::string& text) {
    const std::u16string utf16 = ToUtf16(text);
    const auto* src = reinterpret_cast<const UChar*>(utf16.data());
    const auto length = static_cast<int32_t>(utf16.size());
    std::vector<uint8_t> key(
        static_cast<std::size_t>(ucol_getSortKey(collator, src, length, nullptr, 0)));
    ucol_getSortKey(collator, src, length, key.data(), static_cast<int32_t>(key.size()));
    return std::string(key.begin(), key.end());
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Sorts `texts` by ICU's keys and checks that WordSort's keys, from the table, agree on every
// neighbouring pair, which makes the two orders (ties included) the same. The texts hold no
// hyphens or apostrophes, which WordSort leaves to its last tie-break.
bool SameOrder(const UCollator* collator, const Built& table,
               const std::vector<std::string>& texts) {
    const Table view = table.View();
    const disc::WordSort wordSort(view);
    std::vector<std::string> icu(texts.size()), ours(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        icu[i] = IcuKey(collator, texts[i]);
        ours[i] = wordSort.SortKey(texts[i]);
    }
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return icu[a] < icu[b]; });
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::size_t a = order[k - 1], b = order[k];
        if (Sign(icu[a].compare(icu[b])) != Sign(ours[a].compare(ours[b]))) {
            std::fprintf(stderr, "the table orders \"%s\" and \"%s\" unlike the collation\n",
                         disc::Cp1251ToUtf8(texts[a]).c_str(),
                         disc::Cp1251ToUtf8(texts[b]).c_str());
            return false;
        }
    }
    return true;
}

std::vector<std::string> CheckTexts() {
    std::vector<std::string> texts;
    std::vector<unsigned char> bytes;
    for (int b = 0; b < 256; ++b) {
        if (!IsMark(static_cast<unsigned char>(b)))
            bytes.push_back(static_cast<unsigned char>(b));
    }
    for (const unsigned char a : bytes) {
        texts.emplace_back(1, static_cast<char>(a));
        for (const unsigned char b : bytes)
            texts.push_back({static_cast<char>(a), static_cast<char>(b)});
    }
    // Longer texts: any bytes, and bytes that meet in contractions and expansions.
    const std::string rich = "Ll\xB7\xB8\xA8\xE5\xC5\xE8\xE9\xC8\xC9 .,09aAzZ\x01\x98\xB9\xAB";
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int n = 0; n < 40000; ++n) {
        std::string text(3 + next() % 6, ' ');
        for (char& c : text)
            c = n % 2 ? static_cast<char>(bytes[next() % bytes.size()])
                      : rich[next() % rich.size()];
        texts.push_back(text);
    }
    return texts;
}

bool Build(const UCollator* collator, Built& built) {
    UErrorCode status = U_ZERO_ERROR;
    std::u16string chars(256, u'\0');
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        chars[static_cast<std::size_t>(b)] = ToUtf16(byte).at(0);
        if (IsMark(static_cast<unsigned char>(b)))
            continue;
        built.bytes[static_cast<std::size_t>(b)] =
            Append(built, ElementsOf(collator, ToUtf16(byte), &status));
    }

    // Characters that collate differently next to another one: contractions, and characters
    // whose elements depend on the one before (with the prefix). Only those made of code-page
    // characters can occur in the catalogue; a pair of them takes the pair's elements.
    USet* contractions = uset_openEmpty();
    ucol_getContractionsAndExpansions(collator, contractions, nullptr, true, &status);
    const int32_t items = uset_getItemCount(contractions);
    for (int32_t i = 0; i < items && U_SUCCESS(status); ++i) {
        UChar32 start = 0, end = 0;
        UChar text[16];
        const int32_t length = uset_getItem(contractions, i, &start, &end, text, 16, &status);
        if (length <= 0)
            continue;
        std::string bytes;
        for (int32_t k = 0; k < length; ++k) {
            const auto found = chars.find(static_cast<char16_t>(text[k]));
            if (found == std::u16string::npos || IsMark(static_cast<unsigned char>(found)))
                break;
            bytes.push_back(static_cast<char>(found));
        }
        if (bytes.size() != static_cast<std::size_t>(length))
            continue;
        if (length != 2) {
            std::fprintf(stderr, "%d code-page characters collate together: not supported\n",
                         length);
            uset_close(contractions);
            return false;
        }
        const auto run = Append(built, ElementsOf(collator, ToUtf16(bytes), &status));
        built.contractions.push_back(
            {static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]), run});
    }
    uset_close(contractions);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "ICU failed: %s\n", u_errorName(status));
        return false;
    }
    // The key layout needs every weight's first byte above the level separator (1) and the
    // terminator (0).
    for (const Element& e : built.elements) {
        if ((e.primary != 0 && e.primary < 0x02000000) ||
            (e.secondary != 0 && e.secondary < 0x0200)) {
            std::fprintf(stderr, "a weight too low for the key layout\n");
            return false;
        }
    }
    return true;
}

bool WriteSource(const char* path, const Built& built) {
    std::ofstream out(path, std::ios::trunc);
    out << "// Generated at build time by make_wordsort_table from WordSortRules.h; do not edit.\n"
           "#include \"WordSortTable.h\"\n\n"
           "namespace disc::wordsort {\n"
           "namespace {\n\n"
           "constexpr Element kElements[] = {";
    char item[40];
    for (std::size_t i = 0; i < built.elements.size(); ++i) {
        std::snprintf(item, sizeof item, "{0x%08X, 0x%04X},",
                      static_cast<unsigned>(built.elements[i].primary),
                      static_cast<unsigned>(built.elements[i].secondary));
        out << (i % 4 == 0 ? "\n    " : " ") << item;
    }
    out << "\n};\n\nconstexpr Elements kBytes[256] = {";
    for (std::size_t i = 0; i < built.bytes.size(); ++i) {
        std::snprintf(item, sizeof item, "{%u, %u},", unsigned(built.bytes[i].first),
                      unsigned(built.bytes[i].count));
        out << (i % 8 == 0 ? "\n    " : " ") << item;
    }
    out << "\n};\n\nconstexpr Contraction kContractions[] = {";
    for (const auto& c : built.contractions) {
        std::snprintf(item, sizeof item, "{0x%02X, 0x%02X, {%u, %u}},", unsigned(c.lead),
                      unsigned(c.next), unsigned(c.elements.first), unsigned(c.elements.count));
        out << "\n    " << item;
    }
    out << "\n};\n\n"
           "constexpr Table kTable{kElements, kBytes, kContractions};\n\n"
           "} // namespace\n\n"
           "const Table& CatalogueTable() {\n"
           "    return kTable;\n"
           "}\n\n"
           "} // namespace disc::wordsort\n";
    out.close();
    return bool(out);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_wordsort_table <output.cpp>\n");
        return 2;
    }
    UErrorCode status = U_ZERO_ERROR;
    const Collator collator(disc::wordsort::OpenFromRules(&status));
    if (!collator) {
        std::fprintf(stderr, "the collation rules do not compile: %s\n", u_errorName(status));
        return 1;
    }
    Built built;
    if (!Build(collator.get(), built) || !SameOrder(collator.get(), built, CheckTexts()))
        return 1;
    if (!WriteSource(argv[1], built)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
