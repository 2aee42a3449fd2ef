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
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        onKey_(ToListKey(wParam), wParam == VK_RETURN, Held(VK_CONTROL), Held(VK_SHIFT));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        ::BeginPaint(Handle(), &paint); // draws nothing: it has no width
        ::EndPaint(Handle(), &paint);
        return 0;
    }
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace disc::win32
