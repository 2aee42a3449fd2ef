#include "WordSort.h"
#include "Cp1251.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

// The order does not depend on the user's locale: it is built from fixed rules, so these
// expectations hold whatever LANG the tests run under.
class WordSortTest : public testing::Test {
  protected:
    int Compare(const std::string& utf8a, const std::string& utf8b) const {
        return order_.Compare(Utf8ToCp1251(utf8a), Utf8ToCp1251(utf8b));
    }
    WordSort order_;
};

struct Pair {
    const char* lower;
    const char* higher;
};

TEST_F(WordSortTest, OrdersPairs) {
    const Pair pairs[] = {
        // Hyphen and apostrophe only break ties.
        {"coop", "co-op"},
        {"co-op", "coopa"},
        {"co'op", "co-op"},
        {"co-op", "coo-p"},
        {"co-op", "co-o-p"},
        {"ab", "a-z"},
        // "@" against the characters of a longer name.
        {"Chess Pro@x", "Chess@x"},
        {"Chess@x", "Chess_@x"},
        {"Chess#@x", "Chess@x"},
        {"Chess@x", "ChessPro@x"},
        {"Chess@x", "Chess2@x"},
        // Symbols, digits, Latin, Cyrillic.
        {"!", "0"},
        {"~", "0"},
        {">", "0"},
        {"9", "a"},
        {"z", "а"},
        {"Z", "а"},
        {"zz", "Б"},
        // Accents count at a lower level than letters.
        {"Еж", "Ёж"},
        {"Ёж", "Ежи"},
        {"е", "ё"},
        {"ё", "ж"},
        // Case is ignored for the order itself.
        {"apple", "Banana"},
        {"Apple", "banana"},
        {"абв", "АБГ"},
    };
    for (const auto& p : pairs) {
        EXPECT_LT(Compare(p.lower, p.higher), 0) << p.lower << " < " << p.higher;
        EXPECT_GT(Compare(p.higher, p.lower), 0) << p.higher << " > " << p.lower;
    }
}

TEST_F(WordSortTest, SymbolsFollowTheirOwnOrder) {
    const std::string symbols[] = {" ", "!", "\"", "#", "$", "%", "&", "(",  ")", "*", ",",
                                   ".", "/", ":",  ";", "?", "@", "[", "\\", "]", "^", "_",
                                   "`", "{", "|",  "}", "~", "+", "<", "=",  ">"};
    for (size_t i = 1; i < std::size(symbols); ++i) {
        EXPECT_LT(Compare("a" + symbols[i - 1] + "b", "a" + symbols[i] + "b"), 0)
            << "'" << symbols[i - 1] << "' before '" << symbols[i] << "'";
    }
}

TEST_F(WordSortTest, EqualUnderTheOrder) {
    const Pair equal[] = {
        {"Tetris", "TETRIS"}, {"Шахматы", "шАХМАТЫ"}, {"co-op", "CO-OP"}, {"Ёлка", "ёЛКА"}};
    for (const auto& p : equal)
        EXPECT_EQ(Compare(p.lower, p.higher), 0) << p.lower << " == " << p.higher;
}

TEST_F(WordSortTest, KeysOfOddBytesAreUsable) {
    const std::string junk("\0\x01\x98\xFF@@\x1A", 7);
    const std::string key = order_.SortKey(junk);
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(order_.Compare(junk, junk), 0);
    const std::string longLine(1 << 20, '\xE0');
    EXPECT_LT(order_.Compare(longLine, longLine + "a"), 0);
}

} // namespace
} // namespace disc
