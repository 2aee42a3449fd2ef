/*
 * Paints a window through an off-screen bitmap the size of the area that needs painting, then
 * copies that bitmap to the screen in one BitBlt; when no bitmap or memory DC can be made, the
 * callback draws straight onto the screen.
 */
#include "win32/BufferedPaint.h"

namespace disc::win32 {

void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& clip)>& paint) {
    PAINTSTRUCT ps;
    const HDC screen = ::BeginPaint(window, &ps);
    const RECT clip = ps.rcPaint;
    const int width = clip.right - clip.left;
    const int height = clip.bottom - clip.top;
    if (width > 0 && height > 0) {
        const HDC buffer = ::CreateCompatibleDC(screen);
        const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
        if (buffer && bitmap) {
            const HGDIOBJ old = ::SelectObject(buffer, bitmap);
            ::SetViewportOrgEx(buffer, -clip.left, -clip.top, nullptr);
            paint(buffer, clip);
            ::SetViewportOrgEx(buffer, 0, 0, nullptr);
            ::BitBlt(screen, clip.left, clip.top, width, height, buffer, 0, 0, SRCCOPY);
            ::SelectObject(buffer, old);
        } else {
            paint(screen, clip); // no memory for a buffer: drawn straight to the screen
        }
        if (bitmap)
            ::DeleteObject(bitmap);
        if (buffer)
            ::DeleteDC(buffer);
    }
    ::EndPaint(window, &ps);
}

} // namespace disc::win32
