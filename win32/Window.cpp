/*
 * Ties each native window to the C++ object that made it. Create passes the object through
 * CreateWindowExW, and Procedure records it in the window's user data at WM_NCCREATE. Procedure
 * then hands every later message to the virtual HandleMessage. The tie is cut at WM_NCDESTROY or
 * by the destructor, and every class registered here uses Procedure as its window procedure.
 */
#include "win32/Window.h"

namespace disc::win32 {

// Clearing the user data before DestroyWindow sends the messages of the destruction to
// DefWindowProcW instead of into an object that is being torn down.
Window::~Window() {
    if (hwnd_) {
        ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        ::DestroyWindow(hwnd_);
    }
}

void Window::RegisterClassOnce(const wchar_t* name, UINT style, HCURSOR cursor, HBRUSH background,
                               HICON icon) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // A name already registered keeps its first class, so a later call's style, cursor, brush and
    // icon are not applied.
    if (::GetClassInfoExW(instance, name, &existing))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = style;
    windowClass.lpfnWndProc = &Window::Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.hIcon = icon;
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
}

bool Window::Create(const wchar_t* className, DWORD exStyle, DWORD style, const wchar_t* title,
                    const RECT& bounds, HWND parent) {
    ::CreateWindowExW(exStyle, className, title, style, bounds.left, bounds.top,
                      bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                      ::GetModuleHandleW(nullptr), this);
    // hwnd_ is set from inside CreateWindowExW at WM_NCCREATE, not from its return value. A window
    // destroyed before the call returns has already cleared it at WM_NCDESTROY, so this gives
    // false.
    return hwnd_ != nullptr;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, and any that arrive after the
    // tie is cut find no object here.
    if (!self)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_GETOBJECT && self->objectAnswer_) {
        if (const LRESULT answer = self->objectAnswer_(wParam, lParam))
            return answer;
    }
    const LRESULT result = self->HandleMessage(message, wParam, lParam);
    // The tie is cut only after HandleMessage has seen this last message, so Handle() reads null
    // afterwards and the destructor finds no window to destroy.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}

HCURSOR ArrowCursor() {
    static const HCURSOR cursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    return cursor;
}

HCURSOR HandCursor() {
    static const HCURSOR cursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)); // IDC_HAND
    return cursor;
}

} // namespace disc::win32
