/*
 * Checks what the browser shows right after Start(): the menu and sub-item captions from the
 * fixture's menu file, section 1 in the list with its first slot highlighted, that slot's preview
 * and description, and the focus and cursor setup. Also checks sub-item placement from a custom
 * menu file, and that a missing catalogue file ends the startup sequence with a FileError.
 */
#include "errors/FileError.h"
#include "tests/browser/BrowserFixture.h"

namespace disc::test {
namespace {

using StartupTest = BrowserFixture;

TEST_F(StartupTest, ShowsSectionOneAndTheFirstMenu) {
    Browser& b = Start();
    const char* menuCaptions[] = {"m1", "m7", "m13", "m19", "m25", "m31", "m37"};
    for (int m = 1; m <= kMenuCount; ++m)
        EXPECT_EQ(Caption(MenuControl(m)), menuCaptions[m - 1]);
    for (int k = 1; k <= kSubItemCount; ++k)
        EXPECT_EQ(Caption(SubItemControl(k)), "m" + std::to_string(k + 1));
    EXPECT_EQ(b.State().CurrentMenu, 1);
    EXPECT_EQ(b.State().CurrentSection, 1);
    EXPECT_EQ(SlotName(1), "Item 01");
    EXPECT_EQ(SlotName(25), "Item 25");
    EXPECT_EQ(view.HighlightedSlot(), 1);
    EXPECT_EQ(view.picture, ".\\Data\\Java\\Data\\Frag01\\pic1.jpg");
    EXPECT_EQ(Caption(Control::Description), "About item 01");
    EXPECT_TRUE(view.scrollBarVisible);
    EXPECT_GE(view.focusCount, 1);
    EXPECT_TRUE(view.At(SlotControl(7)).handCursor);
    EXPECT_EQ(view.At(Control::KeyboardList).width, 0);
}

TEST_F(StartupTest, PlacesSubItemsTwentyPixelsApartWithoutTheZeroWidthStep) {
    disc.Write("DB/Menu.mob", "m1\r\nFirst\r\n\r\nThird\r\n");
    Start();
    // "First" and "Third" are five characters of 7 px each, so the lefts are 192, 192+35+20 = 247,
    // 247+4+20 = 271 and 271+35+20 = 326.
    const int widths[] = {7 * 5, 4, 7 * 5, 4}; // an empty caption measures as one space
    int left = 192;
    for (int k = 1; k <= kSubItemCount; ++k) {
        EXPECT_EQ(view.At(SubItemControl(k)).left, left) << k;
        EXPECT_EQ(view.At(SubItemControl(k)).width, widths[k - 1]) << k;
        left += widths[k - 1] + 20;
    }
    EXPECT_EQ(Caption(MenuControl(2)), "");
}

// The browser is built without Start() so that RunStartupSequence's exception reaches the test.
// Afterwards no picture has been loaded, menu 1's caption is empty and sub-item 1 still has the
// caption it had before loading.
TEST_F(StartupTest, AMissingCatalogueFileStopsTheSequence) {
    std::filesystem::remove(disc.path() / "DB/dbjava.mob");
    browser = std::make_unique<Browser>(disc.path(), view, opener);
    try {
        browser->RunStartupSequence();
        FAIL() << "started without dbjava.mob";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(Caption(MenuControl(1)), "");
    EXPECT_EQ(Caption(SubItemControl(1)), "ppunkt1");
    EXPECT_TRUE(view.loads.empty());
}

} // namespace
} // namespace disc::test
