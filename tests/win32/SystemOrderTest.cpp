// Windows' own order, asked under Wine with a Russian user locale: CompareStringA and
// LCMapStringA (LOCALE_USER_DEFAULT, NORM_IGNORECASE) still give every answer the Linux build
// is held to (tests/catalogue/data), and a Russian disc inserted line by line by bisection with
// CompareStringA comes out as the catalogue sorts it.
#include "tests/catalogue/WordSortData.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace disc {
namespace {

int SystemCompare(const std::string& a, const std::string& b) {
    return ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), int(a.size()), b.data(),
                            int(b.size())) -
           CSTR_EQUAL;
}

std::string SystemSortKey(const std::string& text) {
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int length = int(text.size());
    const int size = ::LCMapStringA(LOCALE_USER_DEFAULT, flags, text.data(), length, nullptr, 0);
    std::string key(std::size_t(std::max(size, 0)), '\0');
    ::LCMapStringA(LOCALE_USER_DEFAULT, flags, text.data(), length, key.data(), size);
    if (!key.empty() && key.back() == '\0') // the key's terminating NUL is not part of it
        key.pop_back();
    return key;
}

class SystemOrder : public testing::Test {
  protected:
    void SetUp() override {
        // Anything but Russian Windows would answer differently: prove the locale first.
        ASSERT_EQ(::GetUserDefaultLCID(), 0x419u) << "run with LC_ALL=ru_RU.UTF-8";
        ASSERT_EQ(::GetACP(), 1251u);
    }
};

TEST_F(SystemOrder, CompareStringAGivesTheRecordedAnswers) {
    std::vector<test::GoldenComparison> table;
    test::AddBytePairs(table);
    test::AddChains(table);
    ASSERT_FALSE(HasFatalFailure());
    test::ExpectGoldenOrder(table, "CompareStringA", SystemCompare);
}

TEST_F(SystemOrder, LCMapStringAGivesTheRecordedKeys) {
    std::vector<std::vector<std::string>> rows;
    test::AddKeys(rows);
    ASSERT_FALSE(HasFatalFailure());
    test::ExpectGoldenKeys(rows, "LCMapStringA", SystemSortKey);
}

TEST_F(SystemOrder, ARussianDiscSortsAsTheCatalogueDoes) {
    const std::vector<std::string> onDisc = test::Utf8Lines("wordsort-disc.txt");
    const std::vector<std::string> expected = test::Utf8Lines("wordsort-disc-sorted.txt");
    ASSERT_GT(onDisc.size(), 40u);
    std::vector<std::string> sorted;
    for (const std::string& line : onDisc) {
        const std::string text = Utf8ToCp1251(line);
        const auto at = std::lower_bound(
            sorted.begin(), sorted.end(), text,
            [](const std::string& a, const std::string& b) { return SystemCompare(a, b) < 0; });
        if (at == sorted.end() || SystemCompare(*at, text) != 0)
            sorted.insert(at, text);
    }
    std::vector<std::string> sortedUtf8;
    for (const std::string& text : sorted)
        sortedUtf8.push_back(Cp1251ToUtf8(text));
    EXPECT_EQ(sortedUtf8, expected);
}

} // namespace
} // namespace disc
