// The checker reads a catalogue with the browser's own code: fed the same files, the items it
// checks are exactly those the browser shows, section by section and in the same order, each
// with the record line it came from; the menu lines are the browser's captions.

#include "catalogue/Catalogue.h"
#include "checker/CatalogueRead.h"
#include "checker/RecordCheck.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace disc::check {
namespace {

// Record lines meant to trip a reader that is not the browser's: case-only duplicates across
// files, Ctrl+Z inside lines and at a line's start, lone CRs, NUL bytes, more than four fields,
// codes of no section, empty lines, Cyrillic in both cases; then generated lines of the same
// bytes.
std::string RecordFile(int file) {
    static const std::string kLines[] = {
        "6@Chess@Chess@A game",
        "6@CHESS@chess@a GAME",
        "6@Tetris@Tetris@x\x1A"
        "cut off",
        "7",
        "1@Only a name",
        "c@lower@case@",
        " 6@blank@code@",
        "",
        "A@\xD8\xE0\xF5\xEC\xE0\xF2\xFB@\xF8\xE0\xF5\xEC\xE0\xF2\xFB@\xC8\xE3\xF0\xE0",
        "A@\xF8\xE0\xF5\xEC\xE0\xF2\xFB@\xD8\xC0\xD5\xCC\xC0\xD2\xDB@\xE8\xE3\xF0\xE0",
        "K@Many@Fields@d@5@6@7@8@9@10@11@12@13@14@15@16@17@18@19@20",
        "8@lone\rCR@here@",
        std::string("9@nul\0byte@path\0junk@", 21),
    };
    std::mt19937 next{unsigned(file)};
    std::string bytes;
    for (const std::string& line : kLines)
        bytes += line + (next() % 2 ? "\r\n" : "\n");
    for (int n = 0; n < 400; ++n) {
        bytes += "123456789ABCDEFGHIKjc"[next() % 21];
        for (unsigned length = next() % 12; length > 0; --length)
            bytes += "aAbB@@ \xE0\xC0\x1A\r"[next() % 11];
        bytes += "\r\n";
    }
    if (file == 3)
        bytes += "\x1A"
                 "6@never@read@\r\n";
    return bytes;
}

TEST(BrowserReading, TheCheckerSeesWhatTheBrowserShows) {
    test::TempDir disc;
    const char* const files[] = {"dbsoft", "dbjava", "dbinstruktion", "dbMIDI", "dbArticles"};
    for (int f = 0; f < 5; ++f)
        disc.Write("DB/" + std::string(files[f]) + ".mob", RecordFile(f));
    disc.Write("DB/Menu.mob", "Programs\r\nGames\rx\r\n\r\nMore\x1A"
                              "hidden\r\n");
    disc.Write("DB/AboutManual.mob", "about");
    disc.Write("DB/AboutMIDI.mob", "midi");

    Catalogue browser;
    LoadCatalogue(browser, disc.path());
    Findings findings;
    const CatalogueText text = ReadCatalogueText(disc.path(), findings);
    const CheckedCatalogue checked = CheckRecordLines(text, findings);

    std::size_t i = 0;
    int items = 0;
    for (int section = 1; section <= kSectionCount; ++section) {
        ASSERT_EQ(checked.catalogue.ItemCount(section), browser.ItemCount(section)) << section;
        for (int k = 1; k <= browser.ItemCount(section); ++k, ++i) {
            const CatalogueItem shown = browser.Item(section, k);
            const CatalogueItem seen = checked.catalogue.Item(section, k);
            EXPECT_EQ(seen.Name, shown.Name) << section << "/" << k;
            EXPECT_EQ(seen.PathFragment, shown.PathFragment) << section << "/" << k;
            EXPECT_EQ(seen.Description, shown.Description) << section << "/" << k;
            const RecordFields from = SplitRecord(text.recordLines[checked.itemLines[i]]);
            EXPECT_EQ(SectionOfRecord(text.recordLines[checked.itemLines[i]]), section);
            EXPECT_EQ(from.name, shown.Name) << section << "/" << k;
            EXPECT_EQ(from.pathFragment, shown.PathFragment) << section << "/" << k;
            ++items;
        }
    }
    EXPECT_GT(items, 200);
    EXPECT_EQ(text.menuLines, browser.MenuTexts());
    EXPECT_TRUE(text.menuRead);
    EXPECT_TRUE(text.complete);
}

} // namespace
} // namespace disc::check
