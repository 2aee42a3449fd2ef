/*
 * Paints and handles the mouse for the controls one panel holds, through the shared ControlSet.
 * Paint and hit tests go through the set with the panel's `holds_`. A left press captures the
 * mouse and keeps the entry under it in `pressed_`; while captured, moves go to that entry, and
 * the release clicks it only when it is still under the pointer. Losing the capture to another
 * window drops the press.
 */
#include "win32/Panel.h"

#include "win32/BufferedPaint.h"

#include <windowsx.h>

namespace disc::win32 {

namespace {

constexpr wchar_t kClassName[] = L"DiscBrowserPanel";

} // namespace

bool Panel::Create(HWND parent, const RECT& bounds) {
    // CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive at all.
    RegisterClassOnce(kClassName, CS_DBLCLKS, nullptr, nullptr);
    const bool made =
        Window::Create(kClassName, 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"", bounds, parent);
    // Runs whether or not creation succeeded, handing the held controls the panel's handle.
    controls_.SetParentWindow(holds_, Handle());
    return made;
}

ControlEntry* Panel::At(LPARAM lParam) {
    // GET_X_LPARAM and GET_Y_LPARAM keep the sign, so points left of or above the panel while
    // captured hit nothing.
    return controls_.ControlAt(holds_, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the controls cover it
    case WM_PAINT:
        PaintBuffered(Handle(),
                      [this](HDC dc, const RECT& clip) { controls_.Paint(holds_, dc, clip); });
        return 0;
    case WM_SETCURSOR:
        // Only over the client area; elsewhere the default handling picks the border and caption
        // cursors.
        if (LOWORD(lParam) == HTCLIENT) {
            POINT at{};
            ::GetCursorPos(&at);
            ::ScreenToClient(Handle(), &at);
            const ControlEntry* control = controls_.ControlAt(holds_, at);
            ::SetCursor(control && control->handCursor ? HandCursor() : ArrowCursor());
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
        // A press over no control still captures, and with `pressed_` null the release clicks
        // nothing.
        pressed_ = At(lParam);
        ::SetCapture(Handle());
        if (pressed_)
            listener_.MouseDown(*pressed_);
        return 0;
    case WM_LBUTTONUP: {
        ControlEntry* pressed = pressed_;
        pressed_ = nullptr;
        if (::GetCapture() == Handle())
            ::ReleaseCapture();
        // A release over a different control, or over none, clicks nothing.
        if (pressed && pressed == At(lParam))
            listener_.Click(*pressed);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        // In place of the second press: the release that follows is no click.
        pressed_ = nullptr;
        if (ControlEntry* control = At(lParam)) {
            listener_.MouseDown(*control);
            listener_.DoubleClick(*control);
        }
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        if (ControlEntry* control = At(lParam))
            listener_.MouseDown(*control);
        return 0;
    case WM_MOUSEMOVE: {
        // While captured the pressed control hears every move, even with the pointer outside it.
        ControlEntry* control = pressed_ && ::GetCapture() == Handle() ? pressed_ : At(lParam);
        if (control)
            listener_.MouseMove(*control);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // lParam is the window gaining the capture; losing it to another window drops the press,
        // so the next release is no click.
        if (reinterpret_cast<HWND>(lParam) != Handle())
            pressed_ = nullptr;
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace disc::win32
