#pragma once

#include "win32/ControlSet.h"
#include "win32/ScrollBar.h"

namespace disc::win32 {

// The description box: a framed field holding one label that it scrolls with a scroll bar
// placed beside it (a sibling, not a child). The bar shows only while the label reaches below
// the field; when it is hidden the label is back at the top. Its positions are the label's
// pixel offsets.
class ScrollBox : public Window, public ScrollBarListener {
  public:
    static constexpr int kLineStep = 13; // pixels an arrow moves

    ScrollBox(ControlSet& controls, Control content) : controls_(controls), content_(content) {}
    bool Create(HWND parent, const RECT& bounds, bool visible);
    void SetScrollBar(ScrollBar* bar);

    // The label changed its size or visibility, or the box its own.
    void ContentChanged();
    void SetVisible(bool visible);
    int Offset() const { return offset_; }

    void LineStep(int direction) override;
    void TrackPage(int direction) override;
    void ThumbDragged(int position) override;

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    RECT Field() const;
    int MaximumOffset() const;
    void ScrollTo(int offset);

    ControlSet& controls_;
    Control content_;
    ScrollBar* bar_ = nullptr;
    int offset_ = 0;
};

} // namespace disc::win32
