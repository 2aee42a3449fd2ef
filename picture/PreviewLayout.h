#pragma once

namespace disc {

// A rectangle in a box's pixel coordinates; x and y may be negative when the picture is larger
// than the box and is cut off on both sides.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where a w × h picture is drawn in a cw × ch box. The picture is always centred; it is scaled
// to the box when `stretch` is on, and shrunk keeping its aspect ratio when `proportional` is on
// and it does not fit (with `stretch` as well, it is also grown keeping its aspect ratio).
Rect PreviewRect(int cw, int ch, int w, int h, bool stretch, bool proportional);

} // namespace disc
