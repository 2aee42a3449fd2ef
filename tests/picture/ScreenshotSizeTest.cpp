// The Screenshot window's size: the picture's, within what the screen can show.
#include "picture/ScreenshotSize.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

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
