/*
 * Scrolls one label inside a framed field by moving the origin of the label's parent in the
 * control set, never the label itself. As the bar's listener, it turns steps, pages and drags into
 * ScrollTo. ScrollTo clamps the offset, moves the origin, passes the position back to the bar and
 * repaints. ContentChanged recomputes the range from the label's bottom and shows or hides the
 * bar.
 */
#include "win32/ScrollBox.h"

#include "win32/BufferedPaint.h"

#include <algorithm>

namespace disc::win32 {

namespace {

constexpr wchar_t kClassName[] = L"DiscBrowserScrollBox";
constexpr COLORREF kField = RGB(0x72, 0x97, 0xA9);
constexpr COLORREF kFrame = RGB(0x9C, 0x9C, 0x9C);

void Fill(HDC dc, const RECT& r, COLORREF colour) {
    ::SetBkColor(dc, colour);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

} // namespace

bool ScrollBox::Create(HWND parent, const RECT& bounds, bool visible) {
    RegisterClassOnce(kClassName, 0, nullptr, nullptr);
    const bool made =
        Window::Create(kClassName, 0, WS_CHILD | (visible ? WS_VISIBLE : 0), L"", bounds, parent);
    // The control set has to know this window as the description box's parent before ScrollTo sets
    // the label's origin.
    controls_.SetParentWindow(layout::Parent::DescriptionBox, Handle());
    ScrollTo(0);
    return made;
}

void ScrollBox::SetScrollBar(ScrollBar* bar) {
    bar_ = bar;
    ContentChanged();
}

RECT ScrollBox::Field() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    ::InflateRect(&client, -1, -1);
    return client;
}

int ScrollBox::MaximumOffset() const {
    const ControlEntry& content = controls_.Entry(content_);
    const RECT field = Field();
    // The range is how far the label's bottom reaches past the field's height: a label bottom of
    // 300 in a 200-pixel field gives 100, and a label that fits gives 0.
    return std::max<int>(content.bounds.bottom - (field.bottom - field.top), 0);
}

void ScrollBox::ScrollTo(int offset) {
    offset_ = std::clamp(offset, 0, MaximumOffset());
    // The label lies in the field, at its place less what is scrolled away.
    const RECT field = Field();
    controls_.SetParentOrigin(layout::Parent::DescriptionBox, {field.left, field.top - offset_});
    if (bar_)
        bar_->SetPosition(offset_);
    ::InvalidateRect(Handle(), nullptr, FALSE);
}

void ScrollBox::ContentChanged() {
    const int maximum = MaximumOffset();
    const bool needed = maximum > 0;
    if (bar_) {
        bar_->SetMaximum(maximum);
        // The box's own visibility: before the window is first shown nothing is visible yet.
        const bool boxShown = (::GetWindowLongW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
        const bool shown = needed && boxShown;
        ::ShowWindow(bar_->Handle(), shown ? SW_SHOWNA : SW_HIDE);
    }
    // When no scrolling is needed, the label returns to the top; otherwise the current offset is
    // clamped again into the new range.
    ScrollTo(needed ? offset_ : 0);
}

void ScrollBox::SetVisible(bool visible) {
    ::ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    ContentChanged(); // the bar is a sibling: it does not follow the box by itself
}

void ScrollBox::LineStep(int direction) {
    ScrollTo(offset_ + direction * kLineStep);
}

void ScrollBox::TrackPage(int direction) {
    const RECT field = Field();
    // One page is one field height.
    ScrollTo(offset_ + direction * (field.bottom - field.top));
}

void ScrollBox::ThumbDragged(int position) {
    ScrollTo(position);
}

LRESULT ScrollBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        PaintBuffered(Handle(), [this](HDC dc, const RECT& clip) {
            RECT client{};
            ::GetClientRect(Handle(), &client);
            Fill(dc, client, kFrame);
            const RECT field = Field();
            Fill(dc, field, kField);
            RECT inField{};
            if (::IntersectRect(&inField, &field, &clip)) {
                // Clipping to the field keeps the scrolled label from painting over the frame;
                // SaveDC and RestoreDC lift that clip again for the rest of the buffered paint.
                const int saved = ::SaveDC(dc);
                ::IntersectClipRect(dc, field.left, field.top, field.right, field.bottom);
                controls_.Paint(layout::Parent::DescriptionBox, dc, inField);
                ::RestoreDC(dc, saved);
            }
        });
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace disc::win32
