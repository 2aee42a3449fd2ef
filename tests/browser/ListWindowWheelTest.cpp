/*
 * Tests ListWindow's mouse wheel: each 120 of delta moves the current row one step, with negative
 * deltas moving toward the end of the list. Parts of a notch are carried between calls.
 */
#include "browser/ListWindow.h"
#include "tests/browser/RecordingListener.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>

namespace disc {
namespace {

using test::Place;
using test::RecordingListener;

// Deltas are passed to Wheel one at a time, in the order listed.
struct WheelCase {
    const char* name;
    int rows;
    int top;
    int current;
    std::initializer_list<int> deltas;
    int expectedTop;
    int expectedCurrent;
    const char* expectedLog;
};

// clang-format off
const WheelCase kWheelCases[] = {
    {"NotchTowardUserGoesDown", 100, 0, 5,  {-120}, 0, 6, "C(0,6)"},
    {"NotchAwayGoesUp",         100, 0, 5,  {120},  0, 4, "C(0,4)"},
    {"AtLastRow",               100, 75, 99, {-120}, 75, 99, ""},
    {"AtFirstRow",              100, 0, 0,  {120},  0, 0, ""},
    // Against a bound the window stays where it was scrolled to.
    {"AtLastRowBelowWindow",    100, 50, 99, {-120, -240}, 50, 99, ""},
    {"AtFirstRowAboveWindow",   100, 1, 0,  {120, 360},  1, 0, ""},
    {"EmptyList",               0,   0, 0,  {-120, 120}, 0, 0, ""},
    {"WindowFollows",           26,  0, 24, {-120}, 1, 25, "W(1,25) C(1,25)"},
    {"SeveralNotchesAtOnce",    100, 0, 5,  {-360}, 0, 8, "C(0,8)"},
    {"ClampsAtLastRow",         100, 75, 98, {-360}, 75, 99, "C(75,99)"},
    // High-resolution wheels send parts of a notch.
    {"PartsAddUpToANotch",      100, 0, 5,  {-40, -40, -40}, 0, 6, "C(0,6)"},
    {"PartsBelowANotch",        100, 0, 5,  {-40, -40},      0, 5, ""},
    {"RemainderCarriesOver",    100, 0, 5,  {-100, -100, -40}, 0, 7, "C(0,6) C(0,7)"},
    {"TurnBackDropsRemainder",  100, 0, 5,  {-80, 40, 80}, 0, 4, "C(0,4)"},
    {"TurnBackPartOnly",        100, 0, 5,  {-80, 40, -80}, 0, 5, ""},
    {"ZeroDeltaKeepsRemainder", 100, 0, 5,  {-80, 0, -40}, 0, 6, "C(0,6)"},
};
// clang-format on

class ListWindowWheelTest : public testing::TestWithParam<WheelCase> {};

TEST_P(ListWindowWheelTest, MovesAndReports) {
    const WheelCase& c = GetParam();
    ListWindow list;
    Place(list, c.rows, c.top, c.current);
    ASSERT_EQ(list.TopRow(), c.top);
    ASSERT_EQ(list.CurrentRow(), c.current);
    RecordingListener listener(list);
    list.SetListener(&listener);

    // In RemainderCarriesOver, -100 and -100 add to -200: one notch down, leaving -80, and the
    // next -40 makes a second notch. In TurnBackDropsRemainder, the +40 drops the held -80, so 40
    // + 80 gives one notch up.
    for (int delta : c.deltas) {
        list.Wheel(delta);
    }

    EXPECT_EQ(list.TopRow(), c.expectedTop);
    EXPECT_EQ(list.CurrentRow(), c.expectedCurrent);
    EXPECT_EQ(listener.Log(), c.expectedLog);
}

INSTANTIATE_TEST_SUITE_P(Wheel, ListWindowWheelTest, testing::ValuesIn(kWheelCases),
                         [](const testing::TestParamInfo<WheelCase>& info) {
                             return std::string(info.param.name);
                         });

// Load clears the held part, so two -80 turns separated by a Load never reach a notch.
TEST(ListWindowWheelLoadTest, LoadDropsPartialNotch) {
    ListWindow list;
    list.Load(100);
    list.Wheel(-80);
    list.Load(100);
    list.Wheel(-80);
    EXPECT_EQ(list.CurrentRow(), 0);
}

// Wheel(100) leaves 100 held. Adding INT_MAX would pass int's range, yet the row must clamp to 0.
// INT_MIN, of the opposite sign, must then clamp it to 99.
TEST(ListWindowWheelLoadTest, HugeDeltaClampsWithoutOverflow) {
    ListWindow list;
    list.Load(100);
    list.SetCurrentRow(50);
    list.Wheel(100);
    list.Wheel(std::numeric_limits<int>::max());
    EXPECT_EQ(list.CurrentRow(), 0);
    list.Wheel(std::numeric_limits<int>::min());
    EXPECT_EQ(list.CurrentRow(), 99);
}

} // namespace
} // namespace disc
