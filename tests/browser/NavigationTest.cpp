#include "tests/browser/BrowserFixture.h"

namespace disc::test {
namespace {

using NavigationTest = BrowserFixture;

enum class Text { NoScreenshot, NoImage, Empty };

struct Cell {
    int menu, subItem;
    int section;
    bool wide;
    int underlined;
    bool stretch, proportional;
    Text text;
    const char* opened;
};

// Each case starts the program, presses the menu and clicks the sub-item.
const Cell kCells[] = {
    {1, 1, 1, false, 1, false, false, Text::NoScreenshot, nullptr},
    {1, 2, 2, false, 2, false, false, Text::NoScreenshot, nullptr},
    {1, 3, 3, true, 3, false, false, Text::Empty, nullptr},
    {1, 4, 3, false, 4, false, false, Text::NoScreenshot, nullptr},
    {2, 1, 4, false, 1, true, true, Text::NoImage, nullptr},
    {2, 2, 5, false, 2, true, true, Text::NoImage, nullptr},
    {2, 3, 6, false, 3, true, true, Text::NoScreenshot, nullptr},
    {2, 4, 7, true, 4, true, true, Text::Empty, nullptr},
    {3, 1, 8, false, 2, false, false, Text::NoScreenshot, ".\\Data\\Pictures\\"},
    {3, 2, 8, false, 2, false, true, Text::NoScreenshot, nullptr},
    {3, 3, 9, true, 3, false, true, Text::Empty, nullptr},
    {3, 4, 9, false, 4, false, true, Text::NoScreenshot, nullptr},
    {4, 1, 10, false, 2, false, false, Text::NoScreenshot, ".\\Data\\Video\\"},
    {4, 2, 10, false, 2, false, true, Text::NoScreenshot, nullptr},
    {4, 3, 11, true, 3, false, true, Text::Empty, nullptr},
    {4, 4, 11, false, 4, false, true, Text::NoScreenshot, nullptr},
    {5, 1, 12, false, 1, false, false, Text::NoScreenshot, nullptr},
    {5, 2, 13, false, 2, false, false, Text::NoScreenshot, nullptr},
    {5, 3, 12, false, 3, false, false, Text::NoScreenshot, nullptr},
    {5, 4, 13, false, 4, false, false, Text::NoScreenshot, nullptr},
    {6, 1, 14, false, 1, false, false, Text::NoScreenshot, nullptr},
    {6, 2, 19, false, 2, false, false, Text::NoScreenshot, nullptr},
    {6, 3, 15, true, 3, false, false, Text::Empty, nullptr},
    {6, 4, 15, false, 4, false, false, Text::NoScreenshot, nullptr},
    {7, 1, 16, false, 1, false, false, Text::NoScreenshot, nullptr},
    {7, 2, 17, false, 2, false, false, Text::NoScreenshot, nullptr},
    {7, 3, 18, true, 3, false, false, Text::Empty, nullptr},
    {7, 4, 18, false, 4, false, false, Text::NoScreenshot, nullptr},
};

std::string TextFor(Text t) {
    switch (t) {
    case Text::NoScreenshot:
        return Utf8ToCp1251("Нет скриншота");
    case Text::NoImage:
        return Utf8ToCp1251("Нет изображения");
    case Text::Empty:
        break;
    }
    return {};
}

TEST_F(NavigationTest, EveryMenuAndSubItem) {
    for (const Cell& c : kCells) {
        SCOPED_TRACE("menu " + std::to_string(c.menu) + " sub-item " + std::to_string(c.subItem));
        view = FakeView();
        opener.opened.clear();
        Browser& b = Start();
        b.MenuMouseDown(c.menu);
        b.SubItemClick(c.subItem);
        EXPECT_EQ(b.State().CurrentMenu, c.menu);
        EXPECT_EQ(b.State().CurrentSection, c.section);
        EXPECT_EQ(view.At(Control::ListFrame).width, c.wide ? 604 : 296);
        EXPECT_EQ(view.IsVisible(Control::PreviewFrame), !c.wide);
        EXPECT_EQ(view.IsVisible(Control::DescriptionBox), !c.wide);
        EXPECT_EQ(Underlined(), c.underlined);
        EXPECT_EQ(view.stretch, c.stretch);
        EXPECT_EQ(view.proportional, c.proportional);
        EXPECT_EQ(Caption(Control::NoPictureText), TextFor(c.text));
        EXPECT_EQ(opener.opened,
                  c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        EXPECT_EQ(view.IsVisible(Control::ManualsAboutText), c.menu == 5);
        EXPECT_EQ(SlotName(1), b.GetCatalogue().Item(c.section, 1).Name);
    }
}

TEST_F(NavigationTest, PressingTheCurrentEntryAgainStartsItsSectionOver) {
    Browser& b = Start();
    b.ListKeyDown(ListKey::PageDown, false, false, false);
    b.ListKeyDown(ListKey::Down, false, false, false);
    ASSERT_EQ(b.List().TopRow(), 5);
    b.MenuMouseDown(1);
    EXPECT_EQ(b.List().TopRow(), 0);
    EXPECT_EQ(b.List().CurrentRow(), 0);
    EXPECT_EQ(view.HighlightedSlot(), 1);
    EXPECT_EQ(Underlined(), 1);
}

TEST_F(NavigationTest, MenuFiveGivesItsEmptySubItemsZeroWidth) {
    Browser& b = Start();
    b.MenuMouseDown(5);
    const int w1 = FakeView::MeasureWidth("m26"), w2 = FakeView::MeasureWidth("m27");
    EXPECT_EQ(view.At(SubItemControl(3)).width, 0);
    EXPECT_EQ(view.At(SubItemControl(4)).width, 0);
    EXPECT_EQ(view.At(SubItemControl(2)).left, 192 + w1 + 20);
    EXPECT_EQ(view.At(SubItemControl(3)).left, 192 + w1 + 20 + w2 + 20);
    EXPECT_EQ(view.At(SubItemControl(4)).left, view.At(SubItemControl(3)).left + 20);
    EXPECT_EQ(Caption(Control::ManualsAboutText), "Manual about");
    // Pressing it again leaves the empty captions as they are: still no width.
    b.MenuMouseDown(5);
    EXPECT_EQ(view.At(SubItemControl(3)).width, 0);
    b.MenuMouseDown(1);
    EXPECT_FALSE(view.IsVisible(Control::ManualsAboutText));
    EXPECT_EQ(view.At(SubItemControl(3)).width, FakeView::MeasureWidth("m4"));
}

TEST_F(NavigationTest, MenuThreeEmptiesItsFourthCaptionAfterPlacement) {
    struct Case {
        const char* line17;
        int fourthWidth;
    } cases[] = {{"Extra", FakeView::MeasureWidth("")}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line17);
        WriteMenu(c.line17);
        view = FakeView();
        Browser& b = Start();
        b.MenuMouseDown(3);
        EXPECT_EQ(Caption(SubItemControl(4)), "");
        EXPECT_EQ(view.At(SubItemControl(4)).width, c.fourthWidth);
        EXPECT_EQ(Underlined(), 2);
        b.SubItemClick(4);
        EXPECT_EQ(b.State().CurrentSection, 9);
        EXPECT_EQ(view.At(Control::ListFrame).width, 296);
    }
}

TEST_F(NavigationTest, ScalingFlagsChangeOnlyOnSubItemOneClicks) {
    Browser& b = Start();
    EXPECT_FALSE(view.stretch);
    EXPECT_TRUE(view.proportional);
    b.MenuMouseDown(2);
    EXPECT_TRUE(view.stretch && view.proportional);
    b.MenuMouseDown(3); // enters through sub-item 2: keeps menu 2's flags
    EXPECT_TRUE(view.stretch && view.proportional);
    b.SubItemClick(1); // the folder sub-item still turns both off
    EXPECT_FALSE(view.stretch || view.proportional);
    b.MenuMouseDown(2);
    b.MenuMouseDown(4);
    EXPECT_TRUE(view.stretch && view.proportional);
    b.MenuMouseDown(1);
    EXPECT_FALSE(view.stretch || view.proportional);
}

TEST_F(NavigationTest, FolderSubItemChangesNothingElse) {
    Browser& b = Start();
    b.MenuMouseDown(3);
    b.ListKeyDown(ListKey::Down, false, false, false);
    const auto before = b.State();
    b.SubItemClick(1);
    EXPECT_EQ(b.State().CurrentSection, before.CurrentSection);
    EXPECT_EQ(b.State().SelectedSlot, 2);
    EXPECT_EQ(Underlined(), 2);
    EXPECT_EQ(opener.opened, std::vector<std::string>{".\\Data\\Pictures\\"});
}

TEST_F(NavigationTest, HoverMarkersFollowThePointerAndTheCurrentMenu) {
    Browser& b = Start();
    b.MenuMouseMove(3);
    EXPECT_TRUE(view.IsVisible(MarkerControl(3)));
    EXPECT_TRUE(view.IsVisible(MarkerControl(1)));
    b.BackgroundMouseMove();
    EXPECT_FALSE(view.IsVisible(MarkerControl(3)));
    EXPECT_TRUE(view.IsVisible(MarkerControl(1)));
    b.MenuMouseMove(4);
    b.MenuMouseMove(6);
    b.MenuMouseDown(6);
    for (int m = 1; m <= kMenuCount; ++m)
        EXPECT_EQ(view.IsVisible(MarkerControl(m)), m == 6) << m;
}

TEST_F(NavigationTest, ShortMenuFileGivesEmptyCaptionsAndConsistentPlacement) {
    disc.Write("DB/Menu.mob", "Only\r\n");
    Browser& b = Start();
    for (int m = 1; m <= kMenuCount; ++m) {
        b.MenuMouseDown(m);
        for (int k = 1; k <= kSubItemCount; ++k)
            EXPECT_EQ(Caption(SubItemControl(k)), "");
        EXPECT_EQ(view.At(SubItemControl(2)).left, 192 + view.At(SubItemControl(1)).width + 20);
        EXPECT_EQ(view.At(SubItemControl(3)).left, view.At(SubItemControl(2)).left + 20);
    }
}

} // namespace
} // namespace disc::test
