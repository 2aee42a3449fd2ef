#include "win32/ScreenshotWindow.h"

#include "win32/BufferedPaint.h"
#include "win32/ErrorBox.h"
#include "win32/PictureBitmap.h"

namespace disc::win32 {

namespace {

constexpr wchar_t kClassName[] = L"DiscBrowserScreenshot";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

// The frame Windows puts around a client area in this window's style.
FrameMargins Frame() {
    RECT r{0, 0, 0, 0};
    ::AdjustWindowRectEx(&r, kStyle, FALSE, 0);
    return {-r.left, -r.top, r.right, r.bottom};
}

// The work area of the screen the window opens on.
Size WorkArea() {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info))
        return {};
    return {info.rcWork.right - info.rcWork.left, info.rcWork.bottom - info.rcWork.top};
}

} // namespace

void ScreenshotWindow::ShowModal(HWND owner, const std::filesystem::path& file) {
    ScreenshotWindow window(owner, file);
    if (!window.Create())
        return;
    ModalScope modal;
    ::EnableWindow(owner, FALSE);
    ::ShowWindow(window.Handle(), SW_SHOW);
    MSG message;
    while (!window.closed_) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam)); // the outer loop ends too
            break;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::EnableWindow(owner, TRUE);
}

bool ScreenshotWindow::Create() {
    RegisterClassOnce(kClassName, 0, ArrowCursor(), ::GetSysColorBrush(COLOR_BTNFACE),
                      ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    const SIZE outer = OuterSize();
    return Window::Create(kClassName, 0, kStyle, L"Screenshot", {0, 0, outer.cx, outer.cy}, owner_);
}

SIZE ScreenshotWindow::OuterSize() const {
    const FrameMargins frame = Frame();
    return {client_.width + frame.left + frame.right, client_.height + frame.top + frame.bottom};
}

void ScreenshotWindow::LoadPicture() {
    picture_.emplace(JpegPicture::Load(file_));
    if (picture_->Width() <= 0 || picture_->Height() <= 0)
        return;
    const FrameMargins frame = Frame();
    // Room for the title bar's buttons: the narrowest a framed window is made.
    const Size minimum{::GetSystemMetrics(SM_CXMINTRACK) - frame.left - frame.right, 1};
    client_ =
        ScreenshotClientSize({picture_->Width(), picture_->Height()}, frame, WorkArea(), minimum);
    const SIZE outer = OuterSize();
    ::SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ScreenshotWindow::Close() {
    // The main window takes input again before this one goes, so it becomes the active one.
    ::EnableWindow(owner_, TRUE);
    ::DestroyWindow(Handle());
}

LRESULT ScreenshotWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam && !loaded_) {
            loaded_ = true; // once per showing, whatever the file does meanwhile
            RunGuardedReportingLater([this] { LoadPicture(); });
        }
        break;
    case WM_WINDOWPOSCHANGING: {
        // Whatever sizes the window, its client area stays the picture's size.
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        if (!(position->flags & SWP_NOSIZE)) {
            const SIZE outer = OuterSize();
            position->cx = outer.cx;
            position->cy = outer.cy;
        }
        return 0;
    }
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        const SIZE outer = OuterSize();
        limits->ptMinTrackSize = limits->ptMaxTrackSize = limits->ptMaxSize = {outer.cx, outer.cy};
        return 0;
    }
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_MAXIMIZE:
            return 0; // it already has its size
        case SC_MINIMIZE:
            // Minimised on its own it would leave the main window blocked with nothing on the
            // screen to close: the main window goes, and takes it along.
            ::ShowWindow(owner_, SW_MINIMIZE);
            return 0;
        default:
            break;
        }
        break;
    case WM_KEYDOWN:
        // Escape closes it, as a dialog's cancel does; no other key does.
        if (wParam == VK_ESCAPE && ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_SHIFT) >= 0)
            Close();
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_DESTROY:
        closed_ = true;
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        PaintBuffered(Handle(), [this](HDC dc, const RECT& clip) {
            ::FillRect(dc, &clip, ::GetSysColorBrush(COLOR_BTNFACE));
            if (picture_)
                DrawImagePart(dc, picture_->Image(), clip, 0, 0);
        });
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace disc::win32
