// WordSort against Windows' own answers (CompareStringA and LCMapStringA with NORM_IGNORECASE,
// Russian locale, code page 1251), recorded by tools/wordsort-oracle.
#include "catalogue/WordSort.h"
#include "tests/core/WordSortData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace disc {
namespace {

using test::DataLines;
using test::FromHex;
using test::ToHex;

const std::string kTestData = WORDSORT_TEST_DATA;
const std::string kCatalogueData = WORDSORT_CATALOGUE_DATA;

struct GoldenComparison {
    std::string a, b;
    char expected; // '<', '=' or '>'
    std::string source;
};

char Relation(int compared) {
    return compared < 0 ? '<' : compared == 0 ? '=' : '>';
}

char Reversed(char relation) {
    return relation == '<' ? '>' : relation == '>' ? '<' : '=';
}

// Every byte against every byte: row a, column b of a 256 x 256 matrix.
void AddBytePairs(std::vector<GoldenComparison>& table) {
    const auto rows = DataLines(kTestData + "/wordsort-byte-pairs.txt");
    ASSERT_EQ(rows.size(), 256u);
    for (int a = 0; a < 256; ++a) {
        ASSERT_EQ(rows[a].size(), 1u);
        ASSERT_EQ(rows[a][0].size(), 256u);
        for (int b = 0; b < 256; ++b)
            table.push_back({std::string(1, static_cast<char>(a)),
                             std::string(1, static_cast<char>(b)), rows[a][0][b], "byte pairs"});
    }
}

// Chains "text op text op text ...", texts in Windows' order: each neighbour pair, and the
// first against the last.
void AddChains(std::vector<GoldenComparison>& table) {
    const auto chains = DataLines(kTestData + "/wordsort-cases.txt");
    ASSERT_GT(chains.size(), 1000u);
    for (const auto& chain : chains) {
        ASSERT_EQ(chain.size() % 2, 1u);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < chain.size(); i += 2) {
            const auto text = FromHex(chain[i]);
            ASSERT_TRUE(text) << chain[i];
            texts.push_back(*text);
        }
        char firstToLast = '=';
        for (std::size_t i = 1; i < texts.size(); ++i) {
            const char op = chain[2 * i - 1][0];
            ASSERT_TRUE(op == '<' || op == '=') << chain[2 * i - 1];
            table.push_back({texts[i - 1], texts[i], op, "cases"});
            if (op == '<')
                firstToLast = '<';
        }
        if (texts.size() > 2)
            table.push_back({texts.front(), texts.back(), firstToLast, "cases, first to last"});
    }
}

TEST(WordSortGolden, ComparesAsWindows) {
    std::vector<GoldenComparison> table;
    AddBytePairs(table);
    AddChains(table);
    ASSERT_FALSE(HasFatalFailure());
    const WordSort order;
    int wrong = 0;
    for (const GoldenComparison& c : table) {
        const char forward = Relation(order.Compare(c.a, c.b));
        const char backward = Relation(order.Compare(c.b, c.a));
        if (forward != c.expected || backward != Reversed(c.expected)) {
            ADD_FAILURE() << c.source << ": " << ToHex(c.a) << " " << c.expected << " "
                          << ToHex(c.b) << ", but WordSort says " << forward << " (and " << backward
                          << " the other way)";
            if (++wrong == 20)
                break;
        }
    }
}

// Keys identical to Windows' byte for byte: for each byte alone (the data the table is built
// from, read here as Windows gave it) and for texts rich in marks, dashes and accents.
TEST(WordSortGolden, KeysAreWindowsKeys) {
    std::vector<std::vector<std::string>> rows =
        DataLines(kCatalogueData + "/wordsort-byte-keys.txt");
    ASSERT_EQ(rows.size(), 256u);
    const auto texts = DataLines(kTestData + "/wordsort-keys.txt");
    ASSERT_GT(texts.size(), 1000u);
    rows.insert(rows.end(), texts.begin(), texts.end());
    const WordSort order;
    int wrong = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        const auto text = FromHex(row[0]);
        ASSERT_TRUE(text && FromHex(row[1])) << row[0];
        const std::string key = ToHex(order.SortKey(*text));
        if (key != row[1]) {
            ADD_FAILURE() << ToHex(*text) << ": Windows " << row[1] << ", WordSort " << key;
            if (++wrong == 20)
                break;
        }
    }
}

} // namespace
} // namespace disc
