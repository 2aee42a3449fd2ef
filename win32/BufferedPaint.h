#pragma once

#include <windows.h>

#include <functional>

namespace disc::win32 {

// Answers WM_PAINT for `window`: `paint` draws, in the window's client coordinates, the part
// `clip` that needs it into an off-screen bitmap, which then goes to the screen at once, so
// nothing drawn in layers flickers.
void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& clip)>& paint);

} // namespace disc::win32
