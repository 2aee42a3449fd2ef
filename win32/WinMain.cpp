// The Windows program's start: the borderless main window at its place, drawn from the
// artwork the build painted, closed with status 0. The browsing itself comes next.
#include "browser/WindowLayout.h"
#include "win32/PictureDrawing.h"

#include <windows.h>

#include <string>

namespace {

using disc::artwork::detail::findPrerendered;
using disc::artwork::detail::Picture;
namespace layout = disc::layout;

constexpr wchar_t kWindowClass[] = L"DiscBrowserMainWindow";

// The title is the program's file name up to its first ".", the first character as it
// stands and the rest in lower case ("AUTORUN.EXE" -> "Autorun").
std::wstring AppTitle() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    name = name.substr(0, name.find(L'.'));
    if (name.size() > 1)
        ::CharLowerBuffW(name.data() + 1, DWORD(name.size() - 1));
    return name;
}

// The one-pixel edge in the system's dark shadow colour, and inside it the client area with
// the background from its top-left corner.
void Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    RECT whole;
    ::GetClientRect(window, &whole);
    RECT client = whole;
    ::InflateRect(&client, -layout::kEdge, -layout::kEdge);
    int saved = ::SaveDC(dc);
    ::ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    ::FillRect(dc, &whole, ::GetSysColorBrush(COLOR_3DDKSHADOW));
    ::RestoreDC(dc, saved);
    if (const auto* background = findPrerendered(Picture::Background, 100)) {
        saved = ::SaveDC(dc);
        ::IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
        const RECT part{0, 0, client.right - client.left, client.bottom - client.top};
        disc::win32::DrawPicture(dc, *background, part, client.left, client.top);
        ::RestoreDC(dc, saved);
    }
    ::EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = kWindowClass;
    if (!::RegisterClassExW(&windowClass))
        return 0;
    const std::wstring title = AppTitle();
    const HWND window =
        ::CreateWindowExW(0, kWindowClass, title.c_str(), WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                          layout::kWindowLeft, layout::kWindowTop, layout::kWindowWidth,
                          layout::kWindowHeight, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 0;
    ::ShowWindow(window, show);
    ::UpdateWindow(window);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
