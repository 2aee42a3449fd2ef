// WordSort against Windows' own answers (CompareStringA and LCMapStringA with NORM_IGNORECASE,
// Russian locale, code page 1251), recorded by tools/wordsort-oracle.
#include "catalogue/WordSort.h"
#include "tests/catalogue/WordSortData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace disc {
namespace {

TEST(WordSortGolden, ComparesAsWindows) {
    std::vector<test::GoldenComparison> table;
    test::AddBytePairs(table);
    test::AddChains(table);
    ASSERT_FALSE(HasFatalFailure());
    const WordSort order;
    test::ExpectGoldenOrder(table, "WordSort", [&](const std::string& a, const std::string& b) {
        return order.Compare(a, b);
    });
}

// Keys identical to Windows' byte for byte: for each byte alone (the data the table is built
// from, read here as Windows gave it) and for texts rich in marks, dashes and accents.
TEST(WordSortGolden, KeysAreWindowsKeys) {
    std::vector<std::vector<std::string>> rows;
    test::AddKeys(rows);
    ASSERT_FALSE(HasFatalFailure());
    const WordSort order;
    test::ExpectGoldenKeys(rows, "WordSort",
                           [&](const std::string& text) { return order.SortKey(text); });
}

} // namespace
} // namespace disc
