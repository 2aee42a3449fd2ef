/*
 * Raises the picture's size to the minimum, then caps it at the work area less the frame, never
 * below the minimum.
 */
#include "picture/ScreenshotSize.h"

#include <algorithm>

namespace disc {

Size ScreenshotClientSize(Size picture, FrameMargins frame, Size workArea, Size minimum) {
    Size size{std::max(picture.width, minimum.width), std::max(picture.height, minimum.height)};
    if (workArea.width > 0 && workArea.height > 0) {
        const int roomWidth = workArea.width - frame.left - frame.right;
        const int roomHeight = workArea.height - frame.top - frame.bottom;
        // E.g. an 800-wide work area with 8-pixel side frames leaves 784, so a 1000-wide picture
        // gets 784.
        size.width = std::min(size.width, std::max(roomWidth, minimum.width));
        size.height = std::min(size.height, std::max(roomHeight, minimum.height));
    }
    return size;
}

} // namespace disc
