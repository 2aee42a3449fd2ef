// Rules both programs share about their windows: the application title from the program's
// path (the system's own lowering of letters is the front-end's, here ASCII's) and the
// Screenshot window's size.
#include "browser/AppTitle.h"
#include "browser/ScreenshotSize.h"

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

TEST(ScreenshotSizeRule, KeepsTheWindowClosableForTinyAndHugePictures) {
    const Size workArea{1024, 740}; // a 768-high screen less a 28 px panel
    const FrameMargins frame{5, 25, 5, 5};
    const Size minimum{120, 1};
    struct Case {
        const char* what;
        Size picture, client;
    } cases[] = {
        {"usual", {640, 480}, {640, 480}},
        {"one pixel", {1, 1}, {120, 1}},
        {"narrow and tall", {16, 300}, {120, 300}},
        {"fills the work area exactly", {1014, 710}, {1014, 710}},
        {"one pixel too wide", {1015, 100}, {1014, 100}},
        {"huge", {4000, 3000}, {1014, 710}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenshotClientSize(c.picture, frame, workArea, minimum), c.client) << c.what;
    // A work area too small for anything still leaves the title bar's buttons room; no work
    // area known leaves the picture's size.
    EXPECT_EQ(ScreenshotClientSize({4000, 3000}, frame, {100, 30}, minimum), minimum);
    EXPECT_EQ(ScreenshotClientSize({4000, 3000}, frame, {}, minimum), (Size{4000, 3000}));
}

} // namespace
} // namespace disc
