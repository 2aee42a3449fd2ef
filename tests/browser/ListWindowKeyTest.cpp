/*
 * Tests ListWindow on its own: the rows, the 25-row window that shows them, the current row, and
 * the listener reports that each key and call produces. A table of key cases runs as a
 * parameterised test. Further tests cover an empty list, a key sequence, Load, slot numbers and
 * SetCurrentRow.
 */
#include "browser/ListWindow.h"
#include "tests/browser/RecordingListener.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace disc {
namespace {

using test::Place;
using test::RecordingListener;

// One key press: the list is placed with rows, top and current, the key is pressed with or without
// Ctrl, and the resulting top, current row and listener log are compared. In the log, W marks a
// window report and C a current-row report, each showing top and current row at that moment,
// separated by spaces.
struct KeyCase {
    const char* name;
    int rows;
    int top;
    int current;
    ListKey key;
    bool ctrl;
    int expectedTop;
    int expectedCurrent;
    const char* expectedLog;
};

// With 100 rows the window shows 25, so the top ranges from 0 to 75, and a page moves 24 rows, as
// in PageUp_Middle going from 50 and 60 to 26 and 36.
constexpr bool kCtrl = true;
constexpr bool kPlain = false;

// clang-format off
const KeyCase kKeyCases[] = {
    // A list that fits the window: no page moves the window.
    {"Fits_PageDownToLastRow",   25, 0,  0, ListKey::PageDown, kPlain, 0, 24, "C(0,24)"},
    {"Fits_PageUpToFirstRow",    25, 0, 24, ListKey::PageUp,   kPlain, 0,  0, "C(0,0)"},
    {"Fits_CtrlDownNothing",     25, 0,  5, ListKey::Down,     kCtrl,  0,  5, ""},
    {"Fits_CtrlEnd",             25, 0,  0, ListKey::End,      kCtrl,  0, 24, "C(0,24)"},
    {"Short_PageDownToLastRow",  10, 0,  0, ListKey::PageDown, kPlain, 0,  9, "C(0,9)"},
    {"Short_PageUpToFirstRow",   10, 0,  9, ListKey::PageUp,   kPlain, 0,  0, "C(0,0)"},
    {"Short_CtrlPageDown",       10, 0,  0, ListKey::PageDown, kCtrl,  0,  9, "C(0,9)"},
    // One row more than the window.
    {"OneOver_DownPastWindow",   26, 0, 24, ListKey::Down,     kPlain, 1, 25, "W(1,25) C(1,25)"},
    {"OneOver_UpPastWindow",     26, 1,  1, ListKey::Up,       kPlain, 0,  0, "W(0,0) C(0,0)"},
    {"OneOver_PageDown",         26, 0,  0, ListKey::PageDown, kPlain, 1, 24, "W(1,0) C(1,24)"},
    // Up and Down.
    {"Up_AtFirstRow",           100, 0,  0, ListKey::Up,       kPlain, 0,  0, ""},
    {"Down_AtLastRow",          100, 75, 99, ListKey::Down,    kPlain, 75, 99, ""},
    {"Up_PastTop",              100, 10, 10, ListKey::Up,      kPlain, 9,  9, "W(9,9) C(9,9)"},
    {"Down_InsideWindow",       100, 10, 20, ListKey::Down,    kPlain, 10, 21, "C(10,21)"},
    {"Down_FromBelowWindow",    100, 0,  30, ListKey::Down,    kPlain, 7,  31, "W(7,31) C(7,31)"},
    // A step against a bound moves nothing, not even a window scrolled away from the row.
    {"Up_AtFirstRowAboveWindow",100, 1,  0, ListKey::Up,       kPlain, 1,  0, ""},
    {"Up_AtFirstRowFarAbove",   100, 60, 0, ListKey::Up,       kPlain, 60, 0, ""},
    {"Down_AtLastRowBelowWindow",100, 74, 99, ListKey::Down,   kPlain, 74, 99, ""},
    {"Down_AtLastRowFarBelow",  100, 0,  99, ListKey::Down,    kPlain, 0,  99, ""},
    // Page Down and Page Up: the window moves first, then the current row.
    {"PageDown_ClampsBoth",     100, 70, 80, ListKey::PageDown, kPlain, 75, 99, "W(75,80) C(75,99)"},
    {"PageDown_FromTop",        100, 0,  0, ListKey::PageDown,  kPlain, 24, 24, "W(24,0) C(24,24)"},
    {"PageDown_WindowFollows",  100, 0,  30, ListKey::PageDown, kPlain, 30, 54,
                                                            "W(24,30) W(30,54) C(30,54)"},
    {"PageDown_AtEnd",          100, 75, 99, ListKey::PageDown, kPlain, 75, 99, ""},
    {"PageUp_Middle",           100, 50, 60, ListKey::PageUp,   kPlain, 26, 36, "W(26,60) C(26,36)"},
    {"PageUp_ClampsBoth",       100, 10, 12, ListKey::PageUp,   kPlain, 0,  0, "W(0,12) C(0,0)"},
    {"PageUp_AtStart",          100, 0,  0, ListKey::PageUp,    kPlain, 0,  0, ""},
    // Ctrl+Home and Ctrl+End.
    {"CtrlHome_FromMiddle",     100, 70, 80, ListKey::Home,     kCtrl, 0,  0,  "W(0,0) C(0,0)"},
    {"CtrlHome_WindowAtTop",    100, 0,  5,  ListKey::Home,     kCtrl, 0,  0,  "C(0,0)"},
    {"CtrlEnd_FromTop",         100, 0,  0,  ListKey::End,      kCtrl, 75, 99, "W(75,99) C(75,99)"},
    {"CtrlEnd_AtEnd",           100, 75, 99, ListKey::End,      kCtrl, 75, 99, ""},
    // Already on the first or last row: the window still goes to that end, the row stays.
    {"CtrlHome_AtFirstRow",     100, 0,  0,  ListKey::Home,     kCtrl, 0,  0,  ""},
    {"CtrlHome_AtFirstRowAbove",100, 30, 0,  ListKey::Home,     kCtrl, 0,  0,  "W(0,0)"},
    {"CtrlEnd_AtLastRowBelow",  100, 10, 99, ListKey::End,      kCtrl, 75, 99, "W(75,99)"},
    {"CtrlEnd_FitsAtLastRow",   25,  0,  24, ListKey::End,      kCtrl, 0,  24, ""},
    // Ctrl+Page Up and Ctrl+Page Down: to the window's first and last fully shown row.
    {"CtrlPageUp",              100, 70, 80, ListKey::PageUp,   kCtrl, 70, 70, "C(70,70)"},
    {"CtrlPageUp_AlreadyThere", 100, 70, 70, ListKey::PageUp,   kCtrl, 70, 70, ""},
    {"CtrlPageUp_FromOutside",  100, 10, 50, ListKey::PageUp,   kCtrl, 10, 10, "C(10,10)"},
    {"CtrlPageDown",            100, 70, 80, ListKey::PageDown, kCtrl, 70, 94, "C(70,94)"},
    {"CtrlPageDown_AtEnd",      100, 75, 80, ListKey::PageDown, kCtrl, 75, 99, "C(75,99)"},
    // Ctrl+Up and Ctrl+Down scroll the window only.
    {"CtrlUp",                  100, 70, 80, ListKey::Up,       kCtrl, 69, 80, "W(69,80)"},
    {"CtrlUp_AtTop",            100, 0,  5,  ListKey::Up,       kCtrl, 0,  5,  ""},
    {"CtrlDown",                100, 70, 80, ListKey::Down,     kCtrl, 71, 80, "W(71,80)"},
    {"CtrlDown_AtMaxTop",       100, 75, 80, ListKey::Down,     kCtrl, 75, 80, ""},
    {"CtrlDown_LeavesRowAbove", 100, 10, 10, ListKey::Down,     kCtrl, 11, 10, "W(11,10)"},
    // Keys without a meaning here.
    {"Left",                    100, 70, 80, ListKey::Left,     kPlain, 70, 80, ""},
    {"Right",                   100, 70, 80, ListKey::Right,    kPlain, 70, 80, ""},
    {"Home",                    100, 70, 80, ListKey::Home,     kPlain, 70, 80, ""},
    {"End",                     100, 70, 80, ListKey::End,      kPlain, 70, 80, ""},
    {"Other",                   100, 70, 80, ListKey::Other,    kPlain, 70, 80, ""},
    {"CtrlLeft",                100, 70, 80, ListKey::Left,     kCtrl,  70, 80, ""},
    {"CtrlRight",               100, 70, 80, ListKey::Right,    kCtrl,  70, 80, ""},
    {"CtrlOther",               100, 70, 80, ListKey::Other,    kCtrl,  70, 80, ""},
};
// clang-format on

class ListWindowKeyTest : public testing::TestWithParam<KeyCase> {};

// Every case runs with and without Shift: Shift never changes the outcome.
TEST_P(ListWindowKeyTest, MovesAndReports) {
    // Each pass builds a new list, so the Shift pass starts from the same placement. The listener
    // is attached after Place, so placing reports nothing.
    const KeyCase& c = GetParam();
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "with Shift" : "without Shift");
        ListWindow list;
        Place(list, c.rows, c.top, c.current);
        ASSERT_EQ(list.TopRow(), c.top);
        ASSERT_EQ(list.CurrentRow(), c.current);
        RecordingListener listener(list);
        list.SetListener(&listener);

        // For PageDown_WindowFollows, 100 rows at top 0 with row 30 current, the window first
        // pages to 24. Row 54 would then fall below it, so the window moves again to 30 to show 54
        // as its last row, and only then is the current row reported.
        list.KeyDown(c.key, c.ctrl, shift);

        EXPECT_EQ(list.TopRow(), c.expectedTop);
        EXPECT_EQ(list.CurrentRow(), c.expectedCurrent);
        EXPECT_EQ(listener.Log(), c.expectedLog);
    }
}

// Each case's name becomes the test name, so names must stay unique and be made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, ListWindowKeyTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

// The nine keys pressed in the empty-list test.
constexpr std::array kAllKeys = {ListKey::Up,       ListKey::Down,  ListKey::PageUp,
                                 ListKey::PageDown, ListKey::Home,  ListKey::End,
                                 ListKey::Left,     ListKey::Right, ListKey::Other};

// Load(0) still gives one row. Every key, Ctrl and Shift combination keeps that row current at top
// 0, and none produces a report.
TEST(ListWindowEmptyTest, EveryKeyKeepsTheSingleEmptyRow) {
    ListWindow list;
    list.Load(0);
    RecordingListener listener(list);
    list.SetListener(&listener);
    for (ListKey key : kAllKeys) {
        for (bool ctrl : {false, true}) {
            for (bool shift : {false, true}) {
                list.KeyDown(key, ctrl, shift);
                EXPECT_EQ(list.CurrentRow(), 0);
                EXPECT_EQ(list.TopRow(), 0);
            }
        }
    }
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(listener.Log(), "");
}

// Ctrl+Down moves the top to 11, leaving row 10 above the window with slot 0. Plain Down then
// steps to row 11, which is already the top row, so only a current-row report follows.
TEST(ListWindowKeySequenceTest, CtrlDownThenDownBringsRowBackWithoutMovingWindow) {
    ListWindow list;
    Place(list, 100, 10, 10);
    RecordingListener listener(list);
    list.SetListener(&listener);

    list.KeyDown(ListKey::Down, true, false);
    EXPECT_EQ(list.TopRow(), 11);
    EXPECT_EQ(list.CurrentRow(), 10);
    EXPECT_EQ(list.SlotOfCurrentRow(), 0);

    list.KeyDown(ListKey::Down, false, false);
    EXPECT_EQ(list.TopRow(), 11);
    EXPECT_EQ(list.CurrentRow(), 11);
    EXPECT_EQ(list.SlotOfCurrentRow(), 1);
    EXPECT_EQ(listener.Log(), "W(11,10) C(11,11)");
}

// Load resets top, current row and thumb to 0 without reporting. 50 rows give a maximum top of 50
// - 25 = 25, and a negative count is treated as one row with no scroll bar.
TEST(ListWindowLoadTest, StartsOverSilently) {
    ListWindow list;
    Place(list, 100, 70, 80);
    RecordingListener listener(list);
    list.SetListener(&listener);

    list.Load(50);
    EXPECT_EQ(list.RowCount(), 50);
    EXPECT_EQ(list.TopRow(), 0);
    EXPECT_EQ(list.CurrentRow(), 0);
    EXPECT_EQ(list.MaxTopRow(), 25);
    EXPECT_EQ(list.ScrollPosition(), 0);
    EXPECT_EQ(listener.Log(), "");

    list.Load(-3);
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.MaxTopRow(), 0);
    EXPECT_FALSE(list.ScrollBarVisible());
}

// The slot is current - top + 1 while the row is in the window, and 0 otherwise. The last fully
// shown row is top + 24, capped at the last row: top 70 with row 94 current gives slot 25 and last
// row 94.
TEST(ListWindowSlotTest, SlotAndLastShownRowFollowTheWindow) {
    struct Case {
        int rows, top, current, lastShown, slot;
    };
    // clang-format off
    const Case cases[] = {
        {1,   0,  0,  0,  1},
        {10,  0,  9,  9,  10},
        {100, 70, 70, 94, 1},
        {100, 70, 94, 94, 25},
        {100, 75, 99, 99, 25},
        {100, 71, 70, 95, 0}, // above the window
        {100, 0,  30, 24, 0}, // below the window
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rows << " rows, top " << c.top << ", current " << c.current);
        ListWindow list;
        Place(list, c.rows, c.top, c.current);
        ASSERT_EQ(list.TopRow(), c.top);
        ASSERT_EQ(list.CurrentRow(), c.current);
        EXPECT_EQ(list.LastFullyShownRow(), c.lastShown);
        EXPECT_EQ(list.SlotOfCurrentRow(), c.slot);
    }
}

// Moving from row 0 to row 40 puts 40 at the window's bottom, so the top becomes 40 - 24 = 16. Row
// 20 lies inside 16 to 40 and needs no window move.
TEST(ListWindowSetCurrentRowTest, MovesWindowFirstAndIgnoresSameRow) {
    ListWindow list;
    list.Load(100);
    RecordingListener listener(list);
    list.SetListener(&listener);

    list.SetCurrentRow(0);
    EXPECT_EQ(listener.Log(), "");

    list.SetCurrentRow(40);
    EXPECT_EQ(listener.Log(), "W(16,40) C(16,40)");
    listener.Clear();

    list.SetCurrentRow(20);
    EXPECT_EQ(listener.Log(), "C(16,20)");
    listener.Clear();

    list.SetCurrentRow(500); // never asked for; clamped to the last row
    EXPECT_EQ(list.CurrentRow(), 99);
    EXPECT_EQ(listener.Log(), "W(75,99) C(75,99)");
}

// Setting the row it already has reports nothing and leaves the window where it is, even with that
// row above it.
TEST(ListWindowSetCurrentRowTest, SameRowOutsideWindowLeavesWindowAlone) {
    ListWindow list;
    Place(list, 100, 11, 10);
    RecordingListener listener(list);
    list.SetListener(&listener);

    list.SetCurrentRow(10);
    EXPECT_EQ(list.TopRow(), 11);
    EXPECT_EQ(listener.Log(), "");
}

} // namespace
} // namespace disc
