#include "catalogue/WordSort.h"
#include "catalogue/CatalogueOrder.h"
#include "catalogue/TextFile.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace disc {
namespace {

// The order does not depend on the user's locale: it is a fixed table, so these expectations
// hold whatever LANG the tests run under. (Windows' own answers: WordSortGoldenTest.cpp.)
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

const Pair kOrderedPairs[] = {
    // Hyphen and apostrophe only break ties.
    {"coop", "co-op"},
    {"co-op", "coopa"},
    {"co'op", "co-op"},
    // A mark standing later, after more letters, sorts first.
    {"coo-p", "co-op"},
    {"v2-", "'v2"},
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

TEST_F(WordSortTest, OrdersPairs) {
    for (const auto& p : kOrderedPairs) {
        EXPECT_LT(Compare(p.lower, p.higher), 0) << p.lower << " < " << p.higher;
        EXPECT_GT(Compare(p.higher, p.lower), 0) << p.higher << " > " << p.lower;
    }
}

// Texts far longer than a catalogue line: a common start, with letters, accents and marks of
// its own, shifts every level of both keys alike, so each pair keeps its order.
TEST_F(WordSortTest, PairsKeepTheirOrderBehindALongCommonStart) {
    std::string accentsAndMarks;
    for (int i = 0; i < 300; ++i)
        accentsAndMarks += "ё-е'";
    for (const std::string& common : {std::string(1000, 'x'), accentsAndMarks}) {
        for (const auto& p : kOrderedPairs) {
            EXPECT_LT(Compare(common + p.lower, common + p.higher), 0)
                << p.lower << " < " << p.higher;
            EXPECT_GT(Compare(common + p.higher, common + p.lower), 0)
                << p.higher << " > " << p.lower;
        }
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

// A mark's place is counted in letters before it, in 16 bits as Windows counts it: after
// 65,535 letters the count wraps, so a mark after 65,536 letters weighs as one at the start.
TEST_F(WordSortTest, MarkPlacesWrapAfter65535Letters) {
    const std::string letters(65535, 'a');
    EXPECT_EQ(order_.SortKey(letters + "-").substr(65535 * 2),
              std::string("\x01\x01\x01\x01\x00\x00\x82\x12", 8));
    EXPECT_EQ(order_.SortKey(letters + "a-").substr(65536 * 2),
              std::string("\x01\x01\x01\x01\xFF\xFF\x82\x12", 8));
    EXPECT_EQ(order_.Compare(letters + "a-", letters + "a-"), 0);
    EXPECT_LT(order_.Compare(letters + "-a", letters + "a-"), 0);
}

// The catalogue inserts lines one by one by bisection, skipping a line equal to one already
// there; SortedDistinctLines must give exactly that list, whatever its key budget. Lines with many
// ties (case variants, ignored bytes, marks in different places), short and behind a long common
// start.
TEST_F(WordSortTest, SortingLinesIsInsertionByBisection) {
    const std::string alphabet("aAbB-'\x96\x97\xAD\x00 \xA0\xE5\xC5\xB8\xA8\xB9N\x01", 19);
    std::uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<std::string> lines;
    for (int n = 0; n < 4000; ++n) {
        std::string line(1 + next() % 4, ' ');
        for (char& c : line)
            c = alphabet[next() % alphabet.size()];
        lines.push_back(n % 2 ? line : "1@Long common start of names@" + line);
    }

    std::vector<std::string> inserted;
    for (const std::string& line : lines) {
        const auto at = std::lower_bound(inserted.begin(), inserted.end(), line,
                                         [this](const std::string& a, const std::string& b) {
                                             return order_.Compare(a, b) < 0;
                                         });
        if (at == inserted.end() || order_.Compare(*at, line) != 0)
            inserted.insert(at, line);
    }

    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    TextLines read;
    AppendTextLines(read, std::move(text));
    ASSERT_EQ(read.size(), lines.size());

    for (const std::size_t budget : {std::size_t{1}, std::size_t{4096}, KeyBudgetFor(read)}) {
        std::vector<std::string> sorted;
        for (const std::size_t i : SortedDistinctLines(read, budget))
            sorted.push_back(std::string(read[i]));
        EXPECT_LT(sorted.size(), lines.size() / 2); // the case shows ties, not just an order
        EXPECT_EQ(sorted, inserted) << "key budget " << budget;
    }
}

TEST_F(WordSortTest, AppendsTheKeyToWhatIsThere) {
    std::string buffer = "prefix";
    order_.AppendSortKey("Co-op \xB8", buffer);
    EXPECT_EQ(buffer, "prefix" + order_.SortKey("Co-op \xB8"));
}

} // namespace
} // namespace disc
