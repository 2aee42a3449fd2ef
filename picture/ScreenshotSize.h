#pragma once

namespace disc {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The frame around a window's client area, in pixels on each side.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The Screenshot window's client area before a picture is loaded.
inline constexpr Size kScreenshotDesignedClient{168, 165};

// The Screenshot window's client size for a picture of `picture`: the picture's size, kept
// within what lets the window be closed: at least `minimum` (room for the title bar's icon
// and buttons) and, frame included, no larger than a work area of `workArea` (none when it
// has no size). The picture is then cut at its right and bottom.
Size ScreenshotClientSize(Size picture, FrameMargins frame, Size workArea, Size minimum);

} // namespace disc
