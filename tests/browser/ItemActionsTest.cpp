/*
 * Drives a Browser from BrowserFixture through keys, clicks and preview pointer events, and checks
 * what reaches the fake opener and view. The checks cover which item paths open, which enlarged
 * pictures are shown, and when the pointer turns into a hand.
 */
#include "browser/Settings.h"
#include "tests/browser/BrowserFixture.h"

namespace disc::test {
namespace {

using ItemActionsTest = BrowserFixture;
using Paths = std::vector<std::string>;

// An Enter press opens only while the current row has a slot. Ctrl+Down leaves row 0 above the
// window, so the second press opens nothing. Plain Down then makes row 1 current and shows it in
// slot 1.
TEST_F(ItemActionsTest, EnterOpensTheSelectedItemWhileItsRowIsInTheWindow) {
    Browser& b = Start();
    b.ListKeyDown(ListKey::Other, true, false, false);
    EXPECT_EQ(opener.opened, Paths{".\\Data\\Java\\Data\\Frag01"});
    b.ListKeyDown(ListKey::Down, false, true, false); // Ctrl+Down: row 0 leaves the window
    b.ListKeyDown(ListKey::Other, true, false, false);
    EXPECT_EQ(opener.opened.size(), 1u);
    b.ListKeyDown(ListKey::Down, false, false, false); // row 1 is slot 1 again
    b.ListKeyDown(ListKey::Other, true, false, false);
    EXPECT_EQ(opener.opened.back(), ".\\Data\\Java\\Data\\Frag02");
}

// Slot 9 lies past the section's three items, so clicking and double-clicking it neither opens
// anything nor moves the selection off slot 2.
TEST_F(ItemActionsTest, DoubleClicksOpenOnlySlotsWithItems) {
    Browser& b = Start();
    b.MenuMouseDown(5); // section 12: three items
    b.SlotClick(2);
    b.SlotDoubleClick(2);
    b.SlotClick(9);
    b.SlotDoubleClick(9);
    EXPECT_EQ(opener.opened, Paths{".\\Data\\Manual\\F1202"});
    EXPECT_EQ(b.State().SelectedSlot, 2);
}

TEST_F(ItemActionsTest, EmptySectionOpensNothing) {
    Browser& b = Start();
    b.MenuMouseDown(2);
    b.SubItemClick(4);
    b.ListKeyDown(ListKey::Other, true, false, false);
    b.SlotDoubleClick(1);
    EXPECT_TRUE(opener.opened.empty());
}

// PreviewMouseMove reports true and sets the hand cursor only for an item with an enlarged
// picture, and PreviewClick shows the picture only then.
TEST_F(ItemActionsTest, PreviewPointerFollowsTheEnlargedPicture) {
    Browser& b = Start();
    EXPECT_TRUE(b.PreviewMouseMove());
    EXPECT_EQ(b.State().ShotFileName, ".\\Data\\Java\\Data\\Frag01\\foto.jpg");
    EXPECT_TRUE(view.At(Control::Preview).handCursor);
    b.PreviewClick();
    EXPECT_EQ(view.screenshots, Paths{".\\Data\\Java\\Data\\Frag01\\foto.jpg"});
    b.ListKeyDown(ListKey::Down, false, false, false); // item 2 has no enlarged picture
    EXPECT_FALSE(b.PreviewMouseMove());
    EXPECT_FALSE(view.At(Control::Preview).handCursor);
    b.PreviewClick();
    EXPECT_EQ(view.screenshots.size(), 1u);
}

// In a manual section the enlarged picture is looked up under Data by item code, while the item
// itself opens from Data\Manual.
TEST_F(ItemActionsTest, ManualsTakeEnlargedPicturesFromTheDataFolder) {
    Browser& b = Start();
    b.MenuMouseDown(5);
    b.PreviewClick();
    EXPECT_EQ(view.screenshots, Paths{".\\Data\\F1201\\foto.jpg"});
    b.ListKeyDown(ListKey::Other, true, false, false);
    EXPECT_EQ(opener.opened, Paths{".\\Data\\Manual\\F1201"});
}

TEST_F(ItemActionsTest, TheLinkOpensTheWebAddress) {
    Browser& b = Start();
    b.WebLinkClick();
    EXPECT_EQ(opener.opened, Paths{std::string(kWebLinkAddress)});
}

TEST_F(ItemActionsTest, AFragmentWithANulNamesNothingToShowOrOpen) {
    // Read up to the NUL, every path of the item would name the file "fr".
    disc.Write("DB/dbsoft.mob", std::string("1@Cut@fr\0ag@About it\r\n", 22));
    // The file fr exists, so any path cut at the NUL would find it. The checks show that no
    // preview, screenshot or open happens.
    disc.Write("Data/Java/Data/fr", "picture");
    Browser& b = Start();
    EXPECT_EQ(SlotName(1), "Cut");
    EXPECT_TRUE(view.loads.empty());
    EXPECT_FALSE(view.IsVisible(Control::Preview));
    EXPECT_FALSE(b.PreviewMouseMove());
    b.PreviewClick();
    EXPECT_TRUE(view.screenshots.empty());
    b.ListKeyDown(ListKey::Other, true, false, false);
    b.SlotDoubleClick(1);
    EXPECT_TRUE(opener.opened.empty());
}

} // namespace
} // namespace disc::test
