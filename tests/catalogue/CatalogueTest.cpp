/*
 * Tests LoadCatalogue against a temporary disc folder. The fixture writes all eight .mob files
 * empty, each test overwrites the ones it needs, loads, and then reads items, menu texts and about
 * texts back. The tests cover sorting across files while keeping the earlier of equal lines, field
 * splitting and section codes, where one item's texts end and the next's begin, reads past the
 * end, case-insensitive file names, load failures and bytes that are not ordinary text.
 */
#include "catalogue/Catalogue.h"
#include "errors/FileError.h"
#include "tests/support/TempDir.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

// A disc whose eight catalogue files are given as UTF-8 text, written as Windows-1251 with
// CR LF line ends.
class CatalogueTest : public testing::Test {
  protected:
    // Empty files for all eight names, so each test writes only what it checks, and the
    // missing-file tests remove one explicitly.
    void SetUp() override {
        for (const char* f : {"dbsoft", "dbjava", "dbinstruktion", "dbMIDI", "dbArticles", "Menu",
                              "AboutManual", "AboutMIDI"})
            WriteLines(std::string(f) + ".mob", {});
    }

    // Each line is converted to Windows-1251 and ended with CR LF; an empty list writes an empty
    // file.
    void WriteLines(const std::string& file, std::initializer_list<std::string> utf8Lines) {
        std::string bytes;
        for (const auto& line : utf8Lines)
            bytes += Utf8ToCp1251(line) + "\r\n";
        disc_.Write("DB/" + file, bytes);
    }

    // The names of items 1 to ItemCount, converted back to UTF-8 for comparison.
    std::vector<std::string> Names(int section) const {
        std::vector<std::string> names;
        for (int k = 1; k <= catalogue_.ItemCount(section); ++k)
            names.push_back(Cp1251ToUtf8(catalogue_.Item(section, k).Name));
        return names;
    }

    void Load() { LoadCatalogue(catalogue_, disc_.path()); }

    test::TempDir disc_;
    Catalogue catalogue_;
};

using NameList = std::vector<std::string>;

// Lines are merged from all files and sorted without regard to case. The all-capitals Tetris line
// in dbArticles equals dbsoft's, so only the dbsoft line is kept, with its "tetris" path and "From
// soft" description. Latin names sort before Cyrillic.
TEST_F(CatalogueTest, SortsAcrossFilesAndKeepsTheEarlierOfEqualLines) {
    WriteLines("dbsoft.mob", {"1@Tetris@tetris@From soft", "1@chess@Chess@Board game"});
    WriteLines("dbjava.mob", {"1@Шахматы@chess_ru@", "1@Arkanoid@ark@Bricks", "2@Notes@n@x"});
    WriteLines("dbArticles.mob", {"1@TETRIS@TETRIS@FROM SOFT", "1@Ёлка@tree@"});
    Load();
    EXPECT_EQ(Names(1), (NameList{"Arkanoid", "chess", "Tetris", "Ёлка", "Шахматы"}));
    EXPECT_EQ(catalogue_.Item(1, 3).PathFragment, "tetris");
    EXPECT_EQ(catalogue_.Item(1, 3).Description, "From soft");
    EXPECT_EQ(Names(2), (NameList{"Notes"}));
}

// Four lines load: "7" with no field separator (section 7, empty name), "1@Only name" (empty
// path), the K line (section 19, fields past the description ignored) and "C@@@" (section 12). The
// empty line, the empty code, lowercase codes, a leading space, "10" and "J" are all dropped, so
// the total is 4.
TEST_F(CatalogueTest, SplitsRecordFieldsAndBucketsByExactCode) {
    WriteLines("dbsoft.mob",
               {"7", "1@Only name",
                "K@Name@Path@Desc@5@6@7@8@9@10@11@12@13@14@"
                "15@16@17@18@19@20",
                "", "@x@y@z", "a@x@y@z", " 1@x@y@z", "10@x@y@z", "C@@@", "J@x@y@z", "c@x@y@z"});
    Load();
    ASSERT_EQ(catalogue_.ItemCount(7), 1);
    EXPECT_EQ(catalogue_.Item(7, 1).Name, "");
    ASSERT_EQ(catalogue_.ItemCount(1), 1);
    EXPECT_EQ(catalogue_.Item(1, 1).Name, "Only name");
    EXPECT_EQ(catalogue_.Item(1, 1).PathFragment, "");
    ASSERT_EQ(catalogue_.ItemCount(19), 1);
    EXPECT_EQ(catalogue_.Item(19, 1).Description, "Desc");
    EXPECT_EQ(catalogue_.ItemCount(12), 1);
    int total = 0;
    for (int s = 1; s <= kSectionCount; ++s)
        total += catalogue_.ItemCount(s);
    EXPECT_EQ(total, 4);
}

// Section 1 sorts to the empty name, then "a", then "b"; the fifth field of the section 3 line is
// not part of any text.
TEST_F(CatalogueTest, EachItemHasExactlyItsOwnTexts) {
    // Items are stored back to back, so an empty field or a section boundary is where a text
    // could run into its neighbour's.
    WriteLines("dbsoft.mob", {"2@@@d2", "1@a@@", "1@b@pb@", "3@c@pc@dc@extra", "1@@@"});
    Load();
    struct Expected {
        int section, k;
        const char *name, *pathFragment, *description;
    } const expected[] = {
        {1, 1, "", "", ""},   {1, 2, "a", "", ""},     {1, 3, "b", "pb", ""},
        {2, 1, "", "", "d2"}, {3, 1, "c", "pc", "dc"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::Message() << e.section << "/" << e.k);
        const CatalogueItem item = catalogue_.Item(e.section, e.k);
        EXPECT_EQ(item.Name, e.name);
        EXPECT_EQ(item.PathFragment, e.pathFragment);
        EXPECT_EQ(item.Description, e.description);
    }
    EXPECT_EQ(catalogue_.ItemCount(1), 3);
}

TEST_F(CatalogueTest, ItemsPastTheEndAndMenuLinesPastTheFileAreEmpty) {
    WriteLines("dbsoft.mob", {"1@a@b@c"});
    WriteLines("Menu.mob", {"Java", "Игры", "", "Статьи"});
    Load();
    EXPECT_EQ(catalogue_.Item(1, 2).Name, "");
    EXPECT_EQ(catalogue_.Item(1, 500).Description, "");
    EXPECT_EQ(Cp1251ToUtf8(catalogue_.MenuText(2)), "Игры");
    EXPECT_EQ(catalogue_.MenuText(3), "");
    EXPECT_EQ(Cp1251ToUtf8(catalogue_.MenuText(4)), "Статьи");
    EXPECT_EQ(catalogue_.MenuText(5), "");
    EXPECT_EQ(catalogue_.MenuText(100), "");
}

// The about text is the file's last line even when that line is empty, as in AboutMIDI.mob, which
// ends with an empty line.
TEST_F(CatalogueTest, AboutTextsAreTheLastLine) {
    WriteLines("AboutManual.mob", {"first", "Инструкции"});
    disc_.Write("DB/AboutMIDI.mob", "one\r\ntwo\r\n\r\n");
    Load();
    EXPECT_EQ(Cp1251ToUtf8(catalogue_.AboutManualText()), "Инструкции");
    EXPECT_EQ(catalogue_.AboutMidiText(), "");
}

// 1500 items and 150 menu lines are all kept. The names count up from 10000 so that the sort keeps
// the written order and item 1500 is "Item 11499".
TEST_F(CatalogueTest, KeepsEverythingBeyondOlderBrowsersCapacities) {
    std::string soft;
    for (int i = 0; i < 1500; ++i)
        soft += "1@Item " + std::to_string(10000 + i) + "@p@d\r\n";
    disc_.Write("DB/dbsoft.mob", soft);
    std::string menu;
    for (int i = 1; i <= 150; ++i)
        menu += "m" + std::to_string(i) + "\r\n";
    disc_.Write("DB/Menu.mob", menu);
    Load();
    EXPECT_EQ(catalogue_.ItemCount(1), 1500);
    EXPECT_EQ(catalogue_.Item(1, 1500).Name, "Item 11499");
    EXPECT_EQ(catalogue_.MenuText(150), "m150");
}

// A lowercase "db" folder and mixed-case file names must still be found.
TEST_F(CatalogueTest, FindsFileNamesWithoutRegardToCase) {
    std::filesystem::remove_all(disc_.path() / "DB");
    disc_.Write("db/DBSOFT.MOB", "1@Upper@u@\r\n");
    for (const char* f :
         {"dbjava", "DBINSTRUKTION", "dbmidi", "DBARTICLES", "menu", "aboutmanual", "ABOUTMIDI"})
        disc_.Write(std::string("db/") + f + ".mob", "");
    Load();
    EXPECT_EQ(Names(1), (NameList{"Upper"}));
}

// A missing dbjava.mob raises code 2, "File not found", and leaves the sections and menu texts
// empty even though dbsoft.mob and Menu.mob exist.
TEST_F(CatalogueTest, FailuresRaiseTheFileErrorAndLeaveSectionsEmpty) {
    WriteLines("dbsoft.mob", {"1@a@b@c"});
    WriteLines("Menu.mob", {"Java"});
    std::filesystem::remove(disc_.path() / "DB/dbjava.mob");
    try {
        Load();
        FAIL() << "loaded without dbjava.mob";
    } catch (const FileError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(catalogue_.ItemCount(1), 0);
    EXPECT_EQ(catalogue_.MenuText(1), "");
}

// A missing AboutMIDI.mob keeps the menu text already read, but still leaves the sections empty.
TEST_F(CatalogueTest, AMissingAboutFileKeepsTheMenuTextsReadBefore) {
    WriteLines("Menu.mob", {"Java"});
    WriteLines("dbsoft.mob", {"1@a@b@c"});
    std::filesystem::remove(disc_.path() / "DB/AboutMIDI.mob");
    EXPECT_THROW(Load(), FileError);
    EXPECT_EQ(catalogue_.MenuText(1), "Java");
    EXPECT_EQ(catalogue_.ItemCount(1), 0);
}

// With no DB folder at all, loading raises code 3, "Invalid filename".
TEST(CatalogueFolder, AMissingDbFolderIsAnInvalidFilename) {
    test::TempDir empty;
    Catalogue catalogue;
    try {
        LoadCatalogue(catalogue, empty.path());
        FAIL() << "loaded without a DB folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.code(), 3);
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
}

// Section 1 gets five lines: every byte value with 26 replaced by 0, a 10 MiB name with no final
// line end, a name containing a NUL byte, and one UTF-8 and one Windows-1251 name. The single-byte
// dbMIDI.mob adds no item to section 1.
TEST_F(CatalogueTest, OddBytesLoadWithNoLineLost) {
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk.push_back(static_cast<char>((i * 37) % 256 == 26 ? 0 : (i * 37) % 256));
    disc_.Write("DB/dbsoft.mob", "1@" + junk + "\r\n");
    disc_.Write("DB/dbjava.mob", "1@" + std::string(10 << 20, 'x') + "@p@d");
    // The length 15 keeps the embedded NUL and the bytes after it; without it the string would end
    // at the NUL.
    disc_.Write("DB/dbinstruktion.mob", std::string("1@nul\0name@p@d\n", 15));
    disc_.Write("DB/dbMIDI.mob", "\x1A");
    disc_.Write("DB/dbArticles.mob", "1@Caf\xC3\xA9 utf8@p@d\r\n1@\xCA\xEE\xF4\xE5 cp1251@p@d");
    Load();
    EXPECT_EQ(catalogue_.ItemCount(1), 5);
    // The long line, whose key alone is over the sorting's key budget, keeps all its text.
    int longLines = 0;
    for (int k = 1; k <= 5; ++k) {
        const CatalogueItem item = catalogue_.Item(1, k);
        // Only the 10 MiB line can have a name of that size, so this picks it out wherever the
        // sort put it.
        if (item.Name.size() == std::size_t(10 << 20)) {
            ++longLines;
            EXPECT_EQ(item.Name.find_first_not_of('x'), std::string_view::npos);
            EXPECT_EQ(item.PathFragment, "p");
            EXPECT_EQ(item.Description, "d");
        }
    }
    EXPECT_EQ(longLines, 1);
}

} // namespace
} // namespace disc
