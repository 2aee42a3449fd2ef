/*
 * Checks the ampersand mnemonic rule against a table. Each caption goes through ForEachDrawnUnit,
 * whose second callback marks the next drawn character as underlined. The collected text must then
 * agree with CaptionAsDrawn and ChangesWhenDrawn on the same caption.
 */
#include "text/CaptionText.h"

#include <gtest/gtest.h>
#include <utility>

namespace disc::test {
namespace {

struct DrawnCase {
    std::string_view caption;
    std::string_view drawn;
    std::string_view underlined; // the characters drawn underlined, in order
};

// clang-format off
constexpr DrawnCase kDrawnCases[] = {
    {"Pirates & Treasures", "Pirates  Treasures", " "},
    {"Tom && Jerry",        "Tom & Jerry",        ""},
    {"&&&x",                "&x",                 "x"},
    {"&File &Edit",         "File Edit",          "FE"},
    {"Save&",               "Save",               ""},
    {"one\r\ntwo\rthree",   "one\ntwo\nthree",    ""},
    {"\xCA\xEE\xF2 & \xCC\xFB\xF8\xFC", "\xCA\xEE\xF2  \xCC\xFB\xF8\xFC", " "}, // Windows-1251
};
// clang-format on

TEST(CaptionText, DrawsByTheMnemonicRule) {
    for (const DrawnCase& c : kDrawnCases) {
        SCOPED_TRACE(c.caption);
        std::string drawn, underlined;
        bool next = false;
        ForEachDrawnUnit(
            c.caption,
            [&](char ch) {
                // std::exchange reads and clears the mark in one step, so a mark underlines only
                // the single character after it; for "&&&x", "&&" draws a plain "&" and the mark
                // then lands on "x".
                if (std::exchange(next, false))
                    underlined += ch;
                drawn += ch;
            },
            [&] { next = true; });
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(underlined, c.underlined);
        EXPECT_EQ(CaptionAsDrawn(c.caption), c.drawn);
        // Expected true exactly when the drawn text differs, which also covers "\r\n" and "\r"
        // becoming "\n".
        EXPECT_EQ(ChangesWhenDrawn(c.caption), c.drawn != c.caption);
    }
    // The UTF-16 overload keeps the same rule for text beyond single bytes.
    EXPECT_EQ(CaptionAsDrawn(std::u16string_view(u"Кот && Мышь")), u"Кот & Мышь");
}

} // namespace
} // namespace disc::test
