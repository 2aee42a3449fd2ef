/*
 * Checks how selecting an item through clicks, keys, menus and the scroll bar updates the fake
 * view's description, preview picture, no-picture label and highlighted slot. The cases cover
 * previews loaded only when their path changes, manual and MIDI sections, an empty section, a load
 * that throws partway through a selection, and a list window moved away from the current row.
 */
#include "tests/browser/BrowserFixture.h"

namespace disc::test {
namespace {

using ItemDetailsTest = BrowserFixture;

const std::string kPic1 = ".\\Data\\Java\\Data\\Frag01\\pic1.jpg";
// kPic2 is the preview that AFailedPictureLeavesTheRestOfTheSelectionUndone makes fail.
const std::string kPic2 = ".\\Data\\Java\\Data\\Frag02\\pic1.jpg";

TEST_F(ItemDetailsTest, LoadsEachNewPreviewOnceAndHidesMissingOnes) {
    Browser& b = Start();
    EXPECT_EQ(view.loads, std::vector<std::string>{kPic1});
    b.SlotClick(1); // the highlighted slot again: nothing is loaded
    b.ListKeyDown(ListKey::Down, false, false, false);
    EXPECT_EQ(view.loads, (std::vector<std::string>{kPic1, kPic2}));
    EXPECT_TRUE(view.IsVisible(Control::Preview));
    EXPECT_FALSE(view.IsVisible(Control::NoPictureText));
    b.ListKeyDown(ListKey::Down, false, false, false); // item 3 has no preview
    EXPECT_EQ(view.loads.size(), 2u);
    EXPECT_FALSE(view.IsVisible(Control::Preview));
    EXPECT_TRUE(view.IsVisible(Control::NoPictureText));
    EXPECT_EQ(Caption(Control::Description), "About item 03");
    EXPECT_EQ(view.HighlightedSlot(), 3);
}

// Item 3 has no preview, yet in a manual section neither the picture nor the no-screenshot label
// shows. The last load is still item 1's resized picture.
TEST_F(ItemDetailsTest, ManualSectionsHideTheNoScreenshotLabel) {
    Browser& b = Start();
    b.MenuMouseDown(5);
    b.SlotClick(3); // no preview for item 3
    EXPECT_FALSE(view.IsVisible(Control::Preview));
    EXPECT_FALSE(view.IsVisible(Control::NoPictureText));
    EXPECT_EQ(view.loads.back(), ".\\Data\\Manual\\F1201\\Resize of foto.jpg");
}

TEST_F(ItemDetailsTest, MidiSectionsShowTheMidiAboutText) {
    Browser& b = Start();
    b.MenuMouseDown(2);
    b.SlotClick(2);
    EXPECT_EQ(Caption(Control::Description), "MIDI about");
    EXPECT_EQ(view.picture, ".\\Data\\MIDI\\classical midis\\F0402\\foto.jpg");
}

// The throw comes from LoadPreviewPicture after the selected slot and shown preview path were
// stored. Those two hold item 2, while the picture, description, highlight and current row still
// show item 1.
TEST_F(ItemDetailsTest, AFailedPictureLeavesTheRestOfTheSelectionUndone) {
    view.failingPictures.insert(kPic2);
    Browser& b = Start();
    EXPECT_THROW(b.SlotClick(2), Failure);
    EXPECT_EQ(b.State().SelectedSlot, 2);
    EXPECT_EQ(b.State().ShownPreviewPath, kPic2);
    EXPECT_TRUE(view.IsVisible(Control::Preview));
    EXPECT_FALSE(view.IsVisible(Control::NoPictureText));
    EXPECT_EQ(view.picture, kPic1);
    EXPECT_EQ(Caption(Control::Description), "About item 01");
    EXPECT_EQ(view.HighlightedSlot(), 1);
    EXPECT_EQ(b.List().CurrentRow(), 0);
    // Selecting it again finds the path unchanged and completes without loading.
    b.SlotClick(2);
    EXPECT_EQ(view.loads.size(), 2u);
    EXPECT_EQ(Caption(Control::Description), "About item 02");
    EXPECT_EQ(view.HighlightedSlot(), 2);
    EXPECT_EQ(b.List().CurrentRow(), 1);
}

// With no items the list still has one row. The preview path is built from empty folder and name
// parts, which leaves the doubled backslash, and no key can move past row 0.
TEST_F(ItemDetailsTest, AnEmptySectionShowsAnEmptyItem) {
    Browser& b = Start();
    b.MenuMouseDown(2);
    b.SubItemClick(4); // section 7 has no items
    EXPECT_EQ(b.List().RowCount(), 1);
    for (int n = 1; n <= kSlotCount; ++n)
        EXPECT_EQ(SlotName(n), "");
    EXPECT_FALSE(view.scrollBarVisible);
    EXPECT_EQ(view.HighlightedSlot(), 1);
    EXPECT_EQ(Caption(Control::Description), "");
    EXPECT_EQ(b.State().ShownPreviewPath, ".\\Data\\\\Resize of foto.jpg");
    for (ListKey key : {ListKey::Down, ListKey::PageDown, ListKey::End})
        b.ListKeyDown(key, false, true, false);
    EXPECT_EQ(b.List().CurrentRow(), 0);
}

// Twenty-four Downs take row 0 to row 24, shown in slot 25. One more makes row 25 current, and the
// window's top moves to 1 to keep that row in the last slot.
TEST_F(ItemDetailsTest, WindowMovesKeepTheSelectionOnTheCurrentRow) {
    Browser& b = Start();
    for (int i = 0; i < 24; ++i)
        b.ListKeyDown(ListKey::Down, false, false, false);
    EXPECT_EQ(view.HighlightedSlot(), 25);
    b.ListKeyDown(ListKey::Down, false, false, false); // row 25: the window moves
    EXPECT_EQ(b.List().TopRow(), 1);
    EXPECT_EQ(view.HighlightedSlot(), 25);
    EXPECT_EQ(SlotName(25), "Item 26");
    EXPECT_EQ(b.State().SelectedSlot, 25);
    // Ctrl+Up moves only the window: the current row's item moves to the next slot.
    b.ListKeyDown(ListKey::Up, false, true, false);
    EXPECT_EQ(b.List().TopRow(), 0);
    EXPECT_EQ(view.HighlightedSlot(), -1 + 1 + 0); // slot 26 is outside: nothing highlighted
    EXPECT_EQ(Caption(Control::Description), "About item 26");
}

// Dragging to 127 moves only the thumb. The release moves the window to its last top row while row
// 0 stays current above it, so no slot is highlighted.
TEST_F(ItemDetailsTest, ScrollBarMovesTheWindowNotTheCurrentRow) {
    Browser& b = Start();
    b.ScrollBarThumbDragged(127);
    EXPECT_EQ(b.List().TopRow(), 0);
    b.ScrollBarReleased();
    EXPECT_EQ(b.List().TopRow(), kSection1Items - 25);
    EXPECT_EQ(view.scrollPosition, 127);
    EXPECT_EQ(b.List().CurrentRow(), 0);
    EXPECT_EQ(view.HighlightedSlot(), 0);
    // Another section starts from its first item.
    b.MenuMouseDown(1);
    EXPECT_EQ(b.List().TopRow(), 0);
    EXPECT_EQ(view.HighlightedSlot(), 1);
    EXPECT_EQ(view.scrollPosition, 0);
}

} // namespace
} // namespace disc::test
