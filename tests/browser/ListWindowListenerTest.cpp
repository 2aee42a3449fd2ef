/*
 * Checks that a listener which calls SetCurrentRow with the current row from inside every report
 * adds no further reports and never nests.
 */
#include "browser/ListWindow.h"
#include "tests/browser/RecordingListener.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace disc {
namespace {

using test::Place;
using test::RecordingListener;

// Like the slot view: on every report it re-selects the current row, as the model has it.
class EchoingListener : public RecordingListener {
  public:
    explicit EchoingListener(ListWindow& list) : RecordingListener(list), list_(list) {}

    void OnWindowChanged() override {
        RecordingListener::OnWindowChanged();
        Echo();
    }
    void OnCurrentRowChanged() override {
        RecordingListener::OnCurrentRowChanged();
        Echo();
    }

    int MaxDepth() const { return maxDepth_; }

  private:
    // Tracks nesting depth so that MaxDepth shows whether an echo ever triggered another report.
    void Echo() {
        ++depth_;
        maxDepth_ = std::max(maxDepth_, depth_);
        if (depth_ < 10) { // a loop would show as depth, not as a stack overflow
            list_.SetCurrentRow(list_.CurrentRow());
        }
        --depth_;
    }

    ListWindow& list_;
    int depth_ = 0;
    int maxDepth_ = 0;
};

// A wheel notch moves the row from 0 to 1. Ctrl+Down and the line arrow move the top to 1 and then
// 2, and SetCurrentRow(40) moves the top to 16 first. A MaxDepth of 1 shows that no echo produced
// a report of its own.
TEST(ListWindowListenerTest, EchoedCurrentRowAddsNoReports) {
    ListWindow list;
    Place(list, 100, 70, 80);
    EchoingListener listener(list);
    list.SetListener(&listener);

    list.KeyDown(ListKey::PageDown, false, false);
    EXPECT_EQ(listener.Log(), "W(75,80) C(75,99)");
    listener.Clear();

    list.KeyDown(ListKey::Home, true, false);
    EXPECT_EQ(listener.Log(), "W(0,0) C(0,0)");
    listener.Clear();

    list.Wheel(-120);
    list.KeyDown(ListKey::Down, true, false);
    list.ScrollLineDown();
    list.SetCurrentRow(40);
    EXPECT_EQ(listener.Log(), "C(0,1) W(1,1) W(2,1) W(16,40) C(16,40)");

    list.DragThumb(127);
    list.ReleaseThumb();
    EXPECT_EQ(list.TopRow(), 75);
    EXPECT_EQ(list.CurrentRow(), 40);
    EXPECT_EQ(listener.MaxDepth(), 1);
}

} // namespace
} // namespace disc
