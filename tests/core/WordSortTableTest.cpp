// WordSort's table must order texts exactly as ICU's collation of the catalogue rules, which
// the table was built from: same order, and equal exactly where the collation says equal.
#include "Cp1251.h"
#include "WordSort.h"
#include "WordSortRules.h"

#include <gtest/gtest.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

namespace disc {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// The order as ICU gives it: the collation key of the text without hyphens and apostrophes,
// then the marks by position, apostrophe before hyphen.
class ReferenceOrder {
  public:
    ReferenceOrder() {
        UErrorCode status = U_ZERO_ERROR;
        collator_.reset(wordsort::OpenFromRules(&status));
    }
    bool Ready() const { return collator_ != nullptr; }

    std::string SortKey(const std::string& cp1251) const {
        const std::u16string text = Cp1251ToUtf16(cp1251);
        std::u16string stripped;
        std::string marks;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == u'\'' || text[i] == u'-') {
                for (int shift = 24; shift >= 0; shift -= 8)
                    marks.push_back(static_cast<char>(i >> shift));
                marks.push_back(text[i] == u'\'' ? '\x01' : '\x02');
            } else {
                stripped.push_back(text[i]);
            }
        }
        const auto* src = reinterpret_cast<const UChar*>(stripped.data());
        const auto length = static_cast<int32_t>(stripped.size());
        std::vector<std::uint8_t> key(
            static_cast<std::size_t>(ucol_getSortKey(collator_.get(), src, length, nullptr, 0)));
        ucol_getSortKey(collator_.get(), src, length, key.data(), static_cast<int32_t>(key.size()));
        return std::string(key.begin(), key.end()) + marks;
    }

  private:
    std::unique_ptr<UCollator, CollatorCloser> collator_;
};

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Sorted by the reference, every neighbouring pair must compare the same way under WordSort;
// that makes the two orders, ties included, the same.
void ExpectSameOrder(const std::vector<std::string>& texts) {
    const ReferenceOrder reference;
    ASSERT_TRUE(reference.Ready());
    const WordSort order;
    std::vector<std::string> expected, keys;
    for (const std::string& text : texts) {
        expected.push_back(reference.SortKey(text));
        keys.push_back(order.SortKey(text));
    }
    std::vector<std::size_t> index(texts.size());
    std::iota(index.begin(), index.end(), std::size_t{0});
    std::sort(index.begin(), index.end(),
              [&](std::size_t a, std::size_t b) { return expected[a] < expected[b]; });
    int wrong = 0;
    for (std::size_t k = 1; k < index.size() && wrong < 10; ++k) {
        const std::size_t a = index[k - 1], b = index[k];
        if (Sign(expected[a].compare(expected[b])) != Sign(keys[a].compare(keys[b]))) {
            ++wrong;
            ADD_FAILURE() << "\"" << Cp1251ToUtf8(texts[a]) << "\" against \""
                          << Cp1251ToUtf8(texts[b]) << "\"";
        }
    }
}

TEST(WordSortTable, OrdersCatalogueTextsAsTheCollation) {
    std::vector<std::string> texts = {
        "",     " ",           "Tetris",      "TETRIS",     "co-op",      "co'op",
        "coop", "Chess@x",     "Chess Pro@x", "Chess_@x",   "Chess2@x",   "a-z",
        "ab",   "Шахматы",     "шАХМАТЫ",     "Ёлка",       "ёЛКА",       "Еж",
        "Ёж",   "Ежи",         "Игры",        "Java-игры",  "МИДИ №5",    "«Кавычки»",
        "Zz",   "а",           "1000",        "9 lives",    "x+y<z=w>v",  "a\tb",
        "end.", "~tilde",      "Col·lecció",  "COL·LECCIÓ", "L·L",        "l-·",
        "l'·",  "Rock'n'Roll", "rock-n-roll", "Поп-музыка", "поп музыка",
    };
    for (std::string& text : texts)
        text = Utf8ToCp1251(text);
    ExpectSameOrder(texts);
}

TEST(WordSortTable, OrdersEveryTextOfOneOrTwoBytesAsTheCollation) {
    std::vector<std::string> texts;
    for (int a = 0; a < 256; ++a) {
        texts.emplace_back(1, static_cast<char>(a));
        for (int b = 0; b < 256; ++b)
            texts.push_back({static_cast<char>(a), static_cast<char>(b)});
    }
    ExpectSameOrder(texts);
}

TEST(WordSortTable, OrdersLongerTextsAsTheCollation) {
    // Any bytes, and bytes that collate together or expand (L·, Ё, №) among spaces and marks.
    const std::string rich = "Ll\xB7\xA8\xB8\xC5\xE5\xB9 -'.09aZ\x01\x98";
    std::uint32_t seed = 2024;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<std::string> texts;
    for (int n = 0; n < 20000; ++n) {
        std::string text(2 + next() % 8, ' ');
        for (char& c : text)
            c = n % 2 ? static_cast<char>(next()) : rich[next() % rich.size()];
        texts.push_back(text);
    }
    ExpectSameOrder(texts);
}

} // namespace
} // namespace disc
