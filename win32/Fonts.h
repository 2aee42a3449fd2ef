#pragma once

#include <windows.h>

#include <array>

namespace disc::win32 {

// The window's fonts: "MS Sans Serif" at a pixel height and style, in the Russian character
// set, so that Windows-1251 captions draw as Cyrillic whatever the system's code page. Each is
// made once and kept for the program's life.
HFONT WindowFont(int pixelHeight, bool bold, bool underline);

// What laying text out in a font needs: the height of a line and each byte's advance (the
// byte read in the font's character set).
struct FontMetrics {
    int lineHeight = 0;
    std::array<int, 256> advance{};
};
const FontMetrics& MetricsOf(HFONT font);

// A memory device context for measuring text, made once.
HDC MeasuringDc();

} // namespace disc::win32
