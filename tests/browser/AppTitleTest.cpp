// The application title from the program's path (the system's own lowering of letters is the
// front-end's, here ASCII's).
#include "browser/AppTitle.h"

#include <gtest/gtest.h>

#include <cctype>

namespace disc {
namespace {

std::u16string AsciiLower(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if (c < 0x80)
            c = char16_t(std::tolower(int(c)));
    }
    return lower;
}

TEST(AppTitleRule, IsTheFileNameUpToItsFirstFullStopWithTheRestLowered) {
    struct Case {
        std::u16string_view path, title;
    } cases[] = {
        {u"D:\\SETUP.EXE", u"Setup"},
        {u"C:\\Disc\\Start.Menu.exe", u"Start"},
        {u"E:\\AUTORUN.EXE", u"Autorun"},
        {u"/media/cdrom/autorun", u"autorun"},
        {u"C:/mixed\\separators/aUTORUN.exe", u"autorun"},
        {u"Plain", u"Plain"},
        {u"", u""},
        {u"C:\\dir.d\\.hidden", u""},
        {u"C:\\dir\\", u""},
        {u"\U00010400\U00010400.exe", u"\U00010400\U00010400"}, // a first character of two units
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppTitleFromPath(c.path, AsciiLower), c.title);
}

} // namespace
} // namespace disc
