/*
 * A focusable child window that turns key presses into calls of onKey_. When asked to paint, it
 * lets paintBehind_ draw the parent's contents under it, in the parent's coordinates.
 */
#include "win32/ListKeys.h"

namespace disc::win32 {

namespace {

constexpr wchar_t kClassName[] = L"DiscBrowserList";

struct KeyMapping {
    WPARAM virtualKey;
    ListKey key;
};

constexpr KeyMapping kKeys[] = {
    {VK_UP, ListKey::Up},         {VK_DOWN, ListKey::Down},   {VK_PRIOR, ListKey::PageUp},
    {VK_NEXT, ListKey::PageDown}, {VK_HOME, ListKey::Home},   {VK_END, ListKey::End},
    {VK_LEFT, ListKey::Left},     {VK_RIGHT, ListKey::Right},
};

ListKey ToListKey(WPARAM virtualKey) {
    for (const KeyMapping& k : kKeys) {
        if (k.virtualKey == virtualKey)
            return k.key;
    }
    return ListKey::Other;
}

bool Held(int virtualKey) {
    return ::GetKeyState(virtualKey) < 0;
}

} // namespace

bool ListKeys::Create(HWND parent, const RECT& bounds) {
    RegisterClassOnce(kClassName, 0, nullptr, nullptr);
    return Window::Create(kClassName, 0, WS_CHILD | WS_VISIBLE, L"", bounds, parent);
}

LRESULT ListKeys::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // Asks for every key, so arrows and Enter reach WM_KEYDOWN instead of being used for
        // dialog navigation.
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        // Enter maps to ListKey::Other, so whether the key was Enter is passed separately.
        onKey_(ToListKey(wParam), wParam == VK_RETURN, Held(VK_CONTROL), Held(VK_SHIFT));
        return 0;
    case WM_ERASEBKGND:
        // No erase, because the paint draws what lies behind.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(Handle(), &paint);
        // For a list at (40, 60) in its parent, a clip of (0, 0, 10, 10) becomes (40, 60, 50, 70),
        // and the viewport shift maps it back onto the list's pixels.
        POINT origin{0, 0};
        ::MapWindowPoints(Handle(), ::GetParent(Handle()), &origin, 1);
        RECT clip = paint.rcPaint;
        ::OffsetRect(&clip, origin.x, origin.y);
        ::SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
        if (paintBehind_ && !::IsRectEmpty(&clip))
            paintBehind_(dc, clip);
        ::EndPaint(Handle(), &paint);
        return 0;
    }
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace disc::win32
