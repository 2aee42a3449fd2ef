#pragma once

#include "win32/Window.h"

namespace disc::win32 {

// What a scroll bar tells its owner, which does the scrolling arithmetic and sets the new
// position back.
class ScrollBarListener {
  public:
    virtual ~ScrollBarListener() = default;
    // Any press on the bar, before what the press starts.
    virtual void ScrollBarUsed() {}
    virtual void LineStep(int direction) = 0;
    virtual void TrackPage(int direction) = 0;
    virtual void ThumbDragged(int position) = 0;
    // The left button went up after a press on the track or a drag of the thumb.
    virtual void Released() {}
};

// A vertical scroll bar in the window's skin: a yellow track in a dark blue frame, black arrow
// buttons at both ends and a blue thumb. It never takes the keyboard focus and shows the hand
// cursor. Holding an arrow button or the track repeats the step after 500 ms, then every 50 ms,
// for as long as the pointer stays on the button, or beyond the thumb on the side pressed.
class ScrollBar : public Window {
  public:
    static constexpr int kButtonHeight = 15;
    static constexpr int kThumbHeight = 17;
    static constexpr UINT kFirstRepeatMs = 500;
    static constexpr UINT kRepeatMs = 50;

    explicit ScrollBar(ScrollBarListener& listener) : listener_(listener) {}
    bool Create(HWND parent, const RECT& bounds, bool visible);

    // Moves the thumb; tells the listener nothing.
    void SetPosition(int position);
    int Position() const { return position_; }
    void SetMaximum(int maximum);
    int Maximum() const { return maximum_; }

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    enum class Action { None, LineUp, LineDown, Page, Drag };

    int Height() const;
    RECT UpButton() const;
    RECT DownButton() const;
    RECT Track() const;
    RECT Thumb() const;
    int ThumbTravel() const;
    int PositionForThumbTop(int thumbTop) const;
    bool PointerBeyondThumb() const;
    void Press(POINT at);
    void Drag(POINT at);
    void Release();
    void Repeat();
    void StopAction();
    void Paint(HDC dc) const;

    ScrollBarListener& listener_;
    int position_ = 0;
    int maximum_ = 127;
    Action action_ = Action::None;
    int pageDirection_ = 0;
    int grabOffset_ = 0; // pointer y minus thumb top when the drag began
    POINT pointer_{};
};

} // namespace disc::win32
