/*
 * Drives the browser through its menus and sub-items with the fixture's fake view and opener, then
 * checks the state and layout that result. A table of cells gives the expected outcome for every
 * pairing of menus 1 to 7 with sub-items 1 to 4: the section, the list layout, the underlined
 * sub-item, the preview scaling flags, the placeholder caption and any folder opened. The
 * remaining tests cover pressing the current menu again, the zero-width empty captions of menu 5,
 * menu 3's emptied fourth caption, when the scaling flags change, the folder sub-item, hover
 * markers and a menu file too short to fill the captions. Each test calls Start() before sending
 * any mouse or key event.
 */
#include "tests/browser/BrowserFixture.h"

namespace disc::test {
namespace {

using NavigationTest = BrowserFixture;

// The placeholder caption expected in the NoPictureText control; Empty stands for the empty string
// that TextFor returns.
enum class Text { NoScreenshot, NoImage, Empty };
// Wide means a 604 px list frame with the preview and description hidden; Normal means 296 px with
// both shown, as the loop checks.
enum class Shown { Normal, Wide };
// The preview's scaling flags: both off, Proportional alone, or Stretch and Proportional.
enum class Scaling { Off, ShrinkOnly, Fit };
// Short aliases so each table row fits on one line.
constexpr Shown Normal = Shown::Normal, Wide = Shown::Wide;
constexpr Scaling Off = Scaling::Off, ShrinkOnly = Scaling::ShrinkOnly, Fit = Scaling::Fit;

// One expected outcome of pressing a menu and then clicking one of its sub-items.
struct Cell {
    // Both are 1-based, the same numbers passed to MenuMouseDown and SubItemClick.
    int menu, subItem;
    // The section expected in State().CurrentSection; cells can share one, e.g. menu 1's sub-items
    // 3 and 4 both show section 3 and differ only in layout.
    int section;
    Shown layout;
    int underlined; // the sub-item shown as current
    Scaling scaling;
    Text text;
    const char* opened = nullptr; // the folder handed to the opener, if any
};

// Each case starts the program, presses the menu and clicks the sub-item.
// clang-format off
const Cell kCells[] = {
    {.menu = 1, .subItem = 1, .section = 1,  .layout = Normal, .underlined = 1, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 1, .subItem = 2, .section = 2,  .layout = Normal, .underlined = 2, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 1, .subItem = 3, .section = 3,  .layout = Wide,   .underlined = 3, .scaling = Off,        .text = Text::Empty},
    {.menu = 1, .subItem = 4, .section = 3,  .layout = Normal, .underlined = 4, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 2, .subItem = 1, .section = 4,  .layout = Normal, .underlined = 1, .scaling = Fit,        .text = Text::NoImage},
    {.menu = 2, .subItem = 2, .section = 5,  .layout = Normal, .underlined = 2, .scaling = Fit,        .text = Text::NoImage},
    {.menu = 2, .subItem = 3, .section = 6,  .layout = Normal, .underlined = 3, .scaling = Fit,        .text = Text::NoScreenshot},
    {.menu = 2, .subItem = 4, .section = 7,  .layout = Wide,   .underlined = 4, .scaling = Fit,        .text = Text::Empty},
    {.menu = 3, .subItem = 1, .section = 8,  .layout = Normal, .underlined = 2, .scaling = Off,        .text = Text::NoScreenshot, .opened = ".\\Data\\Pictures\\"},
    {.menu = 3, .subItem = 2, .section = 8,  .layout = Normal, .underlined = 2, .scaling = ShrinkOnly, .text = Text::NoScreenshot},
    {.menu = 3, .subItem = 3, .section = 9,  .layout = Wide,   .underlined = 3, .scaling = ShrinkOnly, .text = Text::Empty},
    {.menu = 3, .subItem = 4, .section = 9,  .layout = Normal, .underlined = 4, .scaling = ShrinkOnly, .text = Text::NoScreenshot},
    {.menu = 4, .subItem = 1, .section = 10, .layout = Normal, .underlined = 2, .scaling = Off,        .text = Text::NoScreenshot, .opened = ".\\Data\\Video\\"},
    {.menu = 4, .subItem = 2, .section = 10, .layout = Normal, .underlined = 2, .scaling = ShrinkOnly, .text = Text::NoScreenshot},
    {.menu = 4, .subItem = 3, .section = 11, .layout = Wide,   .underlined = 3, .scaling = ShrinkOnly, .text = Text::Empty},
    {.menu = 4, .subItem = 4, .section = 11, .layout = Normal, .underlined = 4, .scaling = ShrinkOnly, .text = Text::NoScreenshot},
    {.menu = 5, .subItem = 1, .section = 12, .layout = Normal, .underlined = 1, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 5, .subItem = 2, .section = 13, .layout = Normal, .underlined = 2, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 5, .subItem = 3, .section = 12, .layout = Normal, .underlined = 3, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 5, .subItem = 4, .section = 13, .layout = Normal, .underlined = 4, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 6, .subItem = 1, .section = 14, .layout = Normal, .underlined = 1, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 6, .subItem = 2, .section = 19, .layout = Normal, .underlined = 2, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 6, .subItem = 3, .section = 15, .layout = Wide,   .underlined = 3, .scaling = Off,        .text = Text::Empty},
    {.menu = 6, .subItem = 4, .section = 15, .layout = Normal, .underlined = 4, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 7, .subItem = 1, .section = 16, .layout = Normal, .underlined = 1, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 7, .subItem = 2, .section = 17, .layout = Normal, .underlined = 2, .scaling = Off,        .text = Text::NoScreenshot},
    {.menu = 7, .subItem = 3, .section = 18, .layout = Wide,   .underlined = 3, .scaling = Off,        .text = Text::Empty},
    {.menu = 7, .subItem = 4, .section = 18, .layout = Normal, .underlined = 4, .scaling = Off,        .text = Text::NoScreenshot},
};
// clang-format on

std::string TextFor(Text t) {
    // Captions are compared as Windows-1251 bytes, so each text is converted first; Empty breaks
    // out of the switch to the empty string below.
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

// For menus 3 and 4 the cells expect sub-item 1 to leave sub-item 2 underlined and to record its
// folder with the opener, while every other cell underlines the clicked sub-item.
TEST_F(NavigationTest, EveryMenuAndSubItem) {
    for (const Cell& c : kCells) {
        // Labels each failure with the cell's menu and sub-item.
        SCOPED_TRACE("menu " + std::to_string(c.menu) + " sub-item " + std::to_string(c.subItem));
        // A fresh view and a cleared opener for every cell, so flags, widths and folders left by
        // the previous cell cannot decide this cell's checks.
        view = FakeView();
        opener.opened.clear();
        // Starting again puts every cell on the startup state rather than on where the previous
        // cell ended.
        Browser& b = Start();
        b.MenuMouseDown(c.menu);
        b.SubItemClick(c.subItem);
        EXPECT_EQ(b.State().CurrentMenu, c.menu);
        EXPECT_EQ(b.State().CurrentSection, c.section);
        const bool wide = c.layout == Wide;
        // The layout decides the list width and whether the preview and description are shown.
        EXPECT_EQ(view.At(Control::ListFrame).width, wide ? 604 : 296);
        EXPECT_EQ(view.IsVisible(Control::PreviewFrame), !wide);
        EXPECT_EQ(view.IsVisible(Control::DescriptionBox), !wide);
        EXPECT_EQ(Underlined(), c.underlined);
        // The view's underline and the state's current sub-item must agree.
        EXPECT_EQ(b.State().CurrentSubItem, c.underlined);
        // Fit sets both stretch and proportional, ShrinkOnly only proportional, Off neither.
        EXPECT_EQ(view.stretch, c.scaling == Fit);
        EXPECT_EQ(view.proportional, c.scaling != Off);
        EXPECT_EQ(Caption(Control::NoPictureText), TextFor(c.text));
        // The opener must hold exactly the cell's folder, or nothing when the cell names none.
        EXPECT_EQ(opener.opened,
                  c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        // The manuals about text is visible only while menu 5 is current.
        EXPECT_EQ(view.IsVisible(Control::ManualsAboutText), c.menu == 5);
        // The first slot must show the first item of the section, tying the list to the catalogue.
        EXPECT_EQ(SlotName(1), b.GetCatalogue().Item(c.section, 1).Name);
    }
}

// After paging down and moving one row the window's top row is 5; the ASSERT stops here if that
// setup fails. Pressing menu 1, already current, must put the window, the current row, the
// highlight and the underline back on the first entry.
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

// Sub-items are placed left to right from x = 192, each at the previous left plus its width plus
// 20, and the 20 px gap is still added after a zero-width item. Example: sub-item 3's left is 192
// + w1 + 20 + w2 + 20, and sub-item 4's is that plus 0 plus 20.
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
    // Leaving menu 5 hides the about text, and sub-item 3 gets back the measured width of menu 1's
    // caption for it.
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
        // The menu file is rewritten before Start(), and the view is reset so widths from the
        // previous case do not remain.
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

// At startup stretch is off and proportional on, a pairing that no table cell produces because the
// flags are set only by sub-item 1 clicks. Menus 3 and 4 enter through sub-item 2 and therefore
// keep menu 2's flags.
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

// On menu 3, sub-item 1 only hands its folder to the opener: section, selected slot, underline and
// current sub-item stay as they were.
TEST_F(NavigationTest, FolderSubItemChangesNothingElse) {
    Browser& b = Start();
    b.MenuMouseDown(3);
    b.ListKeyDown(ListKey::Down, false, false, false);
    // A copy of the state taken before the click, for comparison.
    const auto before = b.State();
    b.SubItemClick(1);
    EXPECT_EQ(b.State().CurrentSection, before.CurrentSection);
    // Slot 2 is the slot chosen by the Down key above.
    EXPECT_EQ(b.State().SelectedSlot, 2);
    EXPECT_EQ(Underlined(), 2);
    EXPECT_EQ(b.State().CurrentSubItem, 2);
    EXPECT_EQ(opener.opened, std::vector<std::string>{".\\Data\\Pictures\\"});
}

// The hovered menu's marker is shown beside the current menu's; moving over the background hides
// only the hover marker, and after pressing menu 6 only its marker remains.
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

// A one-line menu file leaves every sub-item caption empty for every menu. Placement still follows
// the left-plus-width-plus-20 rule for sub-item 2, while sub-item 3 sits only 20 px after sub-item
// 2.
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
