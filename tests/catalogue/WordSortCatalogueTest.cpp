// A Russian disc's catalogue (programs, melodies and manuals whose names have dashes, "№",
// quotes and versions) loads in the order Windows sorts it, keeping the first of lines
// Windows finds equal. The expected list was made by inserting the lines one by one by
// bisection with Windows' CompareStringA answers (tools/wordsort-oracle).
#include "catalogue/Catalogue.h"
#include "tests/catalogue/WordSortData.h"
#include "tests/support/TempDir.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace disc {
namespace {

using test::Utf8Lines;

TEST(WordSortCatalogue, RussianDiscLoadsInWindowsOrder) {
    const std::vector<std::string> onDisc = Utf8Lines("wordsort-disc.txt");
    const std::vector<std::string> expected = Utf8Lines("wordsort-disc-sorted.txt");
    ASSERT_GT(onDisc.size(), 40u);
    ASSERT_LT(expected.size(), onDisc.size()); // some lines are equal under the order

    // Spread over the record files in reading order, so "earlier" stays what it was.
    const char* files[] = {"dbsoft", "dbjava", "dbinstruktion", "dbMIDI", "dbArticles"};
    std::string bytes[5];
    for (std::size_t i = 0; i < onDisc.size(); ++i)
        bytes[i * 5 / onDisc.size()] += Utf8ToCp1251(onDisc[i]) + "\r\n";
    test::TempDir disc;
    for (int f = 0; f < 5; ++f)
        disc.Write(std::string("DB/") + files[f] + ".mob", bytes[f]);
    for (const char* f : {"Menu", "AboutManual", "AboutMIDI"})
        disc.Write(std::string("DB/") + f + ".mob", "");
    Catalogue catalogue;
    LoadCatalogue(catalogue, disc.path());

    std::vector<std::string> loaded;
    for (int k = 1; k <= catalogue.ItemCount(1); ++k) {
        const CatalogueItem item = catalogue.Item(1, k);
        loaded.push_back(Cp1251ToUtf8("1@" + std::string(item.Name) + "@" +
                                      std::string(item.PathFragment) + "@" +
                                      std::string(item.Description)));
    }
    EXPECT_EQ(loaded, expected);
}

} // namespace
} // namespace disc
