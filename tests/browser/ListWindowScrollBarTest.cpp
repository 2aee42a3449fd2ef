/*
 * Tests the scroll bar that ListWindow keeps: whether it shows, the thumb's 0 to 127 position for
 * each window top, track page steps, line arrows, and thumb drags that move the window only on
 * release.
 */
#include "browser/ListWindow.h"
#include "tests/browser/RecordingListener.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

using test::Place;
using test::RecordingListener;

// The bar shows once rows exceed 25. The track page is 127 divided by the number of extra rows, in
// whole steps, so 27 rows give 127 / 2 = 63 and 153 rows give 0.
TEST(ListWindowScrollBarTest, ShownOnlyWhenRowsAreHidden) {
    struct Case {
        int items;
        bool visible;
        int trackPage;
    };
    // clang-format off
    const Case cases[] = {
        {0, false, 0}, {1, false, 0}, {25, false, 0},
        {26, true, 127}, {27, true, 63}, {152, true, 1}, {153, true, 0}, {200, true, 0},
    };
    // clang-format on
    ListWindow list;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items");
        list.Load(c.items);
        EXPECT_EQ(list.ScrollBarVisible(), c.visible);
        EXPECT_EQ(list.TrackPage(), c.trackPage);
    }
}

// The thumb sits at top * 127 / maximum top, rounded half up, so 27 rows at top 1 give 63.5, shown
// as 64.
TEST(ListWindowScrollBarTest, ThumbFollowsWindowRoundingHalfUp) {
    struct Case {
        int rows, top, position;
    };
    // clang-format off
    const Case cases[] = {
        {26, 1, 127},
        {27, 1, 64},   // 63.5
        {200, 1, 1},   // 0.73
        {200, 87, 63}, // 63.14
        {200, 88, 64}, // 63.86
        {200, 175, 127},
        {279, 1, 1},   // 0.5
        {279, 3, 2},   // 1.5
        {279, 2, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, top " << c.top);
        ListWindow list;
        Place(list, c.rows, c.top, 0);
        ASSERT_EQ(list.TopRow(), c.top);
        EXPECT_EQ(list.ScrollPosition(), c.position);
    }
}

TEST(ListWindowScrollBarTest, KeysMoveTheThumbWithTheWindow) {
    ListWindow list;
    list.Load(100);
    list.KeyDown(ListKey::End, true, false);
    EXPECT_EQ(list.ScrollPosition(), 127);
    list.KeyDown(ListKey::Up, true, false);
    EXPECT_EQ(list.ScrollPosition(), 125); // 74 * 127 / 75 = 125.3
}

// With 26 rows the top can only be 0 or 1, so the first up arrow and the second down arrow change
// nothing and report nothing. The current row stays 3 throughout.
TEST(ListWindowScrollBarTest, ArrowsMoveWindowButNotCurrentRow) {
    ListWindow list;
    list.Load(26);
    list.SetCurrentRow(3);
    RecordingListener listener(list);
    list.SetListener(&listener);

    list.ScrollLineUp();
    EXPECT_EQ(listener.Log(), "");

    list.ScrollLineDown();
    EXPECT_EQ(list.TopRow(), 1);
    EXPECT_EQ(list.CurrentRow(), 3);
    EXPECT_EQ(list.ScrollPosition(), 127);
    EXPECT_EQ(listener.Log(), "W(1,3)");

    list.ScrollLineDown();
    EXPECT_EQ(listener.Log(), "W(1,3)");

    list.ScrollLineUp();
    EXPECT_EQ(list.TopRow(), 0);
    EXPECT_EQ(list.ScrollPosition(), 0);
    EXPECT_EQ(listener.Log(), "W(1,3) W(0,3)");
}

// At 200 rows the track page is 0, so a track press leaves the thumb where it is. Dragging moves
// only the thumb, and release maps 127 to the maximum top of 175 with one window report.
TEST(ListWindowScrollBarTest, LongListTrackDoesNothingAndDragReachesEnd) {
    ListWindow list;
    list.Load(200);
    RecordingListener listener(list);
    list.SetListener(&listener);

    list.PageThumb(ThumbDirection::Down);
    EXPECT_EQ(list.ScrollPosition(), 0);

    list.DragThumb(127);
    EXPECT_EQ(list.ScrollPosition(), 127);
    EXPECT_EQ(list.TopRow(), 0);
    EXPECT_EQ(listener.Log(), "");

    list.ReleaseThumb();
    EXPECT_EQ(list.TopRow(), 175);
    EXPECT_EQ(list.CurrentRow(), 0);
    EXPECT_EQ(list.ScrollPosition(), 127);
    EXPECT_EQ(listener.Log(), "W(175,0)");
}

// Track presses step the thumb to 63 and 126, then clamp at 127. Stepping back gives 64, which
// release rounds to top 1.
TEST(ListWindowScrollBarTest, TrackPressesMoveThumbOnlyUntilRelease) {
    ListWindow list;
    list.Load(27); // page of 63
    RecordingListener listener(list);
    list.SetListener(&listener);

    list.PageThumb(ThumbDirection::Down);
    EXPECT_EQ(list.ScrollPosition(), 63);
    list.PageThumb(ThumbDirection::Down);
    list.PageThumb(ThumbDirection::Down);
    EXPECT_EQ(list.ScrollPosition(), 127);
    EXPECT_EQ(list.TopRow(), 0);
    EXPECT_EQ(listener.Log(), "");

    list.PageThumb(ThumbDirection::Up);
    EXPECT_EQ(list.ScrollPosition(), 64);
    list.ReleaseThumb(); // 64 * 2 / 127 = 1.008
    EXPECT_EQ(list.TopRow(), 1);
    EXPECT_EQ(list.ScrollPosition(), 64);
    EXPECT_EQ(listener.Log(), "W(1,0)");
}

// Release takes the dragged position times the maximum top over 127, rounds half up and clamps the
// result. It then moves the thumb to that top's own position.
TEST(ListWindowScrollBarTest, ReleaseSnapsThumbToNearestRow) {
    struct Case {
        int dragTo, top, position;
    };
    // 27 rows: the window has three places, at thumb positions 0, 64 and 127.
    // clang-format off
    const Case cases[] = {
        {31, 0, 0},   // 0.488
        {32, 1, 64},  // 0.504
        {95, 1, 64},  // 1.496
        {96, 2, 127}, // 1.512
        {500, 2, 127},
        {-5, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dragged to " << c.dragTo);
        ListWindow list;
        list.Load(27);
        list.DragThumb(c.dragTo);
        list.ReleaseThumb();
        EXPECT_EQ(list.TopRow(), c.top);
        EXPECT_EQ(list.ScrollPosition(), c.position);
    }
}

// Release re-snaps the thumb from 70 to 64 even though the top stays 1, and a top that does not
// change is not reported.
TEST(ListWindowScrollBarTest, ReleaseAtSameRowSnapsWithoutReport) {
    ListWindow list;
    Place(list, 27, 1, 0);
    RecordingListener listener(list);
    list.SetListener(&listener);
    ASSERT_EQ(list.ScrollPosition(), 64);

    list.DragThumb(70); // 1.10 rows
    list.ReleaseThumb();
    EXPECT_EQ(list.TopRow(), 1);
    EXPECT_EQ(list.ScrollPosition(), 64);
    EXPECT_EQ(listener.Log(), "");
}

// With the bar hidden, drags and track presses leave the thumb at 0, and release keeps the top.
TEST(ListWindowScrollBarTest, HiddenBarIgnoresThumb) {
    ListWindow list;
    list.Load(25);
    list.DragThumb(100);
    list.PageThumb(ThumbDirection::Down);
    EXPECT_EQ(list.ScrollPosition(), 0);
    list.ReleaseThumb();
    EXPECT_EQ(list.TopRow(), 0);
    EXPECT_EQ(list.ScrollPosition(), 0);
}

} // namespace
} // namespace disc
