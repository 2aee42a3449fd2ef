/*
 * Checks the section table's lookup and path building. SectionForCode turns a line's code field
 * into a section number only on an exact whole-field match. The table's rows run in section order,
 * and the three path builders join each section's fixed prefixes to an item's path fragment.
 */
#include "catalogue/SectionTable.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

// Digits 1 to 9 map to themselves and letters from "A" on map onward ("A" is 10, "C" 12, "I" 18,
// "K" 19), but "J", lowercase letters, surrounding spaces, "10", "0" and the empty field give no
// section.
TEST(SectionForCode, MatchesTheWholeFieldExactly) {
    struct Case {
        const char* field;
        std::optional<int> section;
    } cases[] = {{"1", 1},  {"9", 9},  {"A", 10},  {"C", 12},  {"I", 18},  {"K", 19}, {"J", {}},
                 {"c", {}}, {"a", {}}, {" 1", {}}, {"1 ", {}}, {"10", {}}, {"", {}},  {"0", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(SectionForCode(c.field), c.section) << "'" << c.field << "'";
}

// The loop ends with expected one past the last row, which must equal kSectionCount + 1.
TEST(SectionTable, HasNineteenRowsInOrder) {
    int expected = 1;
    for (const auto& row : SectionTable())
        EXPECT_EQ(row.section, expected++);
    EXPECT_EQ(expected, kSectionCount + 1);
}

// Paths are plain concatenations with no separator handling: an empty fragment, or one ending in a
// backslash, yields a double backslash. The preview file name depends on the section, e.g. "Resize
// of foto.jpg" for section 12 but "foto.jpg" for section 4.
TEST(ContentPaths, AreExactConcatenations) {
    struct Case {
        int section;
        const char* fragment;
        const char* preview;
        const char* enlarged;
        const char* launch;
    } cases[] = {
        {1, "Chess", ".\\Data\\Java\\Data\\Chess\\pic1.jpg", ".\\Data\\Java\\Data\\Chess\\foto.jpg",
         ".\\Data\\Java\\Data\\Chess"},
        {12, "Calc", ".\\Data\\Manual\\Calc\\Resize of foto.jpg", ".\\Data\\Calc\\foto.jpg",
         ".\\Data\\Manual\\Calc"},
        {4, "Bach", ".\\Data\\MIDI\\classical midis\\Bach\\foto.jpg", ".\\Data\\Bach\\foto.jpg",
         ".\\Data\\MIDI\\classical midis\\Bach"},
        {5, "x", ".\\Data\\MIDI\\Folk MIDI\\x\\foto.jpg", ".\\Data\\x\\foto.jpg",
         ".\\Data\\MIDI\\Folk MIDI\\x"},
        {6, "", ".\\Data\\Soft\\\\Resize of foto.jpg", ".\\Data\\Soft\\\\foto.jpg",
         ".\\Data\\Soft\\"},
        {19, "dir\\", ".\\Data\\Soft\\dir\\\\Resize of foto.jpg", ".\\Data\\Soft\\dir\\\\foto.jpg",
         ".\\Data\\Soft\\dir\\"},
        {3, "Art\\a.htm", ".\\Data\\Art\\a.htm\\Resize of foto.jpg",
         ".\\Data\\Art\\a.htm\\foto.jpg", ".\\Data\\Art\\a.htm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildPreviewPath(c.section, c.fragment), c.preview);
        EXPECT_EQ(BuildEnlargedPath(c.section, c.fragment), c.enlarged);
        EXPECT_EQ(BuildLaunchPath(c.section, c.fragment), c.launch);
    }
}

// Only sections 4, 5 and 12 use a different prefix for the enlarged picture; section 12's, for
// instance, drops the "Manual" folder.
TEST(ContentPaths, EnlargedPrefixDiffersOnlyForMidiAndManuals) {
    for (const auto& row : SectionTable()) {
        const bool differs = row.enlargedPrefix != row.contentPrefix;
        EXPECT_EQ(differs, row.section == 4 || row.section == 5 || row.section == 12)
            << row.section;
    }
}

} // namespace
} // namespace disc
