/*
 * Implements a custom vertical scroll bar whose buttons, track and thumb are recomputed from the
 * client rectangle each time they are used. A press picks an action, and one repeat timer replays
 * line or page steps while the button is held. Line and page steps are only reported, for the
 * listener to answer with SetPosition, while a drag moves position_ itself before reporting.
 * StopAction is the shared path that kills the timer, clears the action and gives up capture.
 */
#include "win32/ScrollBar.h"

#include <windowsx.h>

#include <algorithm>

namespace disc::win32 {

namespace {

constexpr wchar_t kClassName[] = L"DiscBrowserScrollBar";
constexpr UINT_PTR kRepeatTimer = 1;

constexpr COLORREF kFrame = RGB(0x00, 0x35, 0x72);
constexpr COLORREF kTrack = RGB(0xFF, 0xCB, 0x03);
constexpr COLORREF kThumb = RGB(0x2E, 0x76, 0xC3);
constexpr COLORREF kArrow = RGB(0, 0, 0);

// Fills a rectangle by drawing an empty opaque text run in the background colour, which needs no
// brush; an empty or negative size draws nothing.
void Fill(HDC dc, int left, int top, int width, int height, COLORREF colour) {
    if (width <= 0 || height <= 0)
        return;
    const RECT r{left, top, left + width, top + height};
    ::SetBkColor(dc, colour);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// A 7-pixel-wide arrow head, apex up or down, centred on the column centreX.
void DrawArrow(HDC dc, int centreX, int topY, bool up) {
    constexpr int kRows = 4;
    for (int row = 0; row < kRows; ++row) {
        // Row widths grow away from the apex: pointing up, the rows are 1, 3, 5 and 7 pixels wide;
        // pointing down, the order is reversed.
        const int halfWidth = up ? row : kRows - 1 - row;
        Fill(dc, centreX - halfWidth, topY + row, 2 * halfWidth + 1, 1, kArrow);
    }
}

bool Contains(const RECT& r, POINT p) {
    return ::PtInRect(&r, p) != FALSE;
}

} // namespace

bool ScrollBar::Create(HWND parent, const RECT& bounds, bool visible) {
    RegisterClassOnce(kClassName, 0, HandCursor(), nullptr);
    return Window::Create(kClassName, 0, WS_CHILD | (visible ? WS_VISIBLE : 0), L"", bounds,
                          parent);
}

void ScrollBar::SetPosition(int position) {
    // An out-of-range value is clamped, so 200 becomes 127 when the maximum is 127; a position
    // that does not change causes no repaint.
    position = std::clamp(position, 0, maximum_);
    if (position == position_)
        return;
    position_ = position;
    ::InvalidateRect(Handle(), nullptr, FALSE);
}

void ScrollBar::SetMaximum(int maximum) {
    maximum_ = std::max(maximum, 0);
    // Lowering the maximum pulls the position down with it, so the thumb never sits past the end
    // of the track.
    position_ = std::min(position_, maximum_);
    ::InvalidateRect(Handle(), nullptr, FALSE);
}

int ScrollBar::Height() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    return client.bottom;
}

RECT ScrollBar::UpButton() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    return {0, 0, client.right, kButtonHeight};
}

RECT ScrollBar::DownButton() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    return {0, client.bottom - kButtonHeight, client.right, client.bottom};
}

RECT ScrollBar::Track() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    return {0, kButtonHeight, client.right,
            kButtonHeight + std::max<int>(client.bottom - 2 * kButtonHeight, 0)};
}

int ScrollBar::ThumbTravel() const {
    const RECT track = Track();
    return std::max<int>(track.bottom - track.top - kThumbHeight, 0);
}

RECT ScrollBar::Thumb() const {
    const RECT track = Track();
    // The position is scaled over the maximum into travel pixels, widened to 64 bits so the
    // product cannot overflow; travel 100, position 64 and maximum 128 give an offset of 50.
    const int offset =
        maximum_ > 0
            ? static_cast<int>(static_cast<long long>(ThumbTravel()) * position_ / maximum_)
            : 0;
    const int height = std::min<int>(kThumbHeight, track.bottom - track.top);
    return {0, track.top + offset, track.right, track.top + offset + height};
}

int ScrollBar::PositionForThumbTop(int thumbTop) const {
    const int travel = ThumbTravel();
    // A track with no room for the thumb to move maps every drag to position 0, which also avoids
    // dividing by zero.
    if (travel == 0)
        return 0;
    // The thumb's top is clamped into the track and scaled back; travel 100, maximum 127 and
    // offset 50 give (6350 + 50) / 100 = 64.
    const long long offset = std::clamp<int>(thumbTop - Track().top, 0, travel);
    // Rounded, so that every position can be reached when there are more positions than pixels.
    return static_cast<int>((offset * maximum_ + travel / 2) / travel);
}

bool ScrollBar::PointerBeyondThumb() const {
    if (!Contains(Track(), pointer_))
        return false;
    // The owner has usually moved the thumb since the last step: compare with where it is now.
    const RECT thumb = Thumb();
    // Paging stops once the thumb has reached the pointer, so holding the track ends with the
    // thumb under it.
    return pageDirection_ < 0 ? pointer_.y < thumb.top : pointer_.y >= thumb.bottom;
}

void ScrollBar::Press(POINT at) {
    StopAction();
    pointer_ = at;
    if (Contains(UpButton(), at)) {
        action_ = Action::LineUp;
        listener_.LineStep(-1);
    } else if (Contains(DownButton(), at)) {
        action_ = Action::LineDown;
        listener_.LineStep(+1);
    } else if (Contains(Thumb(), at)) {
        action_ = Action::Drag;
        // grabOffset_ keeps the pointer on the same point of the thumb for the whole drag.
        grabOffset_ = at.y - Thumb().top;
        ::SetCapture(Handle());
        return; // no repeat
    } else if (Contains(Track(), at)) {
        action_ = Action::Page;
        // A press above the thumb pages up (-1); a press anywhere below its top pages down.
        pageDirection_ = at.y < Thumb().top ? -1 : +1;
        listener_.TrackPage(pageDirection_);
    } else {
        return;
    }
    ::SetCapture(Handle());
    ::SetTimer(Handle(), kRepeatTimer, kFirstRepeatMs, nullptr);
}

void ScrollBar::Drag(POINT at) {
    pointer_ = at;
    // Outside a drag, a move only records the pointer, which Repeat uses to test whether the held
    // button or the track is still under it.
    if (action_ != Action::Drag)
        return;
    const int position = PositionForThumbTop(at.y - grabOffset_);
    if (position != position_) {
        position_ = position;
        ::InvalidateRect(Handle(), nullptr, FALSE);
        listener_.ThumbDragged(position);
    }
}

void ScrollBar::Release() {
    const bool reportRelease = action_ == Action::Page || action_ == Action::Drag;
    StopAction();
    if (reportRelease)
        listener_.Released();
}

void ScrollBar::StopAction() {
    ::KillTimer(Handle(), kRepeatTimer);
    action_ = Action::None;
    if (::GetCapture() == Handle())
        ::ReleaseCapture();
}

void ScrollBar::Repeat() {
    ::SetTimer(Handle(), kRepeatTimer, kRepeatMs, nullptr);
    switch (action_) {
    case Action::LineUp:
        // While the pointer is off the button, the step is skipped but the timer keeps running, so
        // sliding back onto the button resumes repeating.
        if (Contains(UpButton(), pointer_))
            listener_.LineStep(-1);
        break;
    case Action::LineDown:
        if (Contains(DownButton(), pointer_))
            listener_.LineStep(+1);
        break;
    case Action::Page:
        if (PointerBeyondThumb())
            listener_.TrackPage(pageDirection_);
        break;
    case Action::None:
    case Action::Drag:
        ::KillTimer(Handle(), kRepeatTimer);
        break;
    }
}

void ScrollBar::Paint(HDC dc) const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    const int width = client.right;
    const int height = client.bottom;
    Fill(dc, 0, 0, width, height, kFrame);
    Fill(dc, 1, 1, width - 2, height - 2, kTrack);
    // Frame lines that close the arrow buttons off from the track.
    Fill(dc, 0, kButtonHeight - 1, width, 1, kFrame);
    Fill(dc, 0, height - kButtonHeight, width, 1, kFrame);
    // Centres the 7-pixel arrow: a width of 15 gives a centre of 7, so the arrow spans columns 4
    // to 10.
    const int centreX = (width - 1) / 2;
    DrawArrow(dc, centreX, 5, true);
    DrawArrow(dc, centreX, height - kButtonHeight + 6, false);
    const RECT thumb = Thumb();
    if (thumb.bottom > thumb.top) {
        Fill(dc, thumb.left, thumb.top, thumb.right - thumb.left, thumb.bottom - thumb.top, kFrame);
        Fill(dc, thumb.left + 1, thumb.top + 1, thumb.right - thumb.left - 2,
             thumb.bottom - thumb.top - 2, kThumb);
    }
}

LRESULT ScrollBar::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Every press is reported before it acts, so the owner hears of any use of the bar; right
        // and middle presses are only reported.
        listener_.ScrollBarUsed();
        Press(at);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        listener_.ScrollBarUsed();
        return 0;
    case WM_MOUSEMOVE:
        Drag(at);
        return 0;
    case WM_LBUTTONUP:
        if (action_ != Action::None)
            Release();
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the pointer: the press is over without a release.
        if (reinterpret_cast<HWND>(lParam) != Handle()) {
            ::KillTimer(Handle(), kRepeatTimer);
            action_ = Action::None;
        }
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer)
            Repeat();
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam)
            StopAction();
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(Handle(), &paint);
        Paint(dc);
        ::EndPaint(Handle(), &paint);
        return 0;
    }
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace disc::win32
