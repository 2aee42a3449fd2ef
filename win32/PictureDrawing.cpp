#include "win32/PictureDrawing.h"

#include "assets/RunLengthRows.h"

#include <algorithm>
#include <vector>

namespace disc::win32 {

namespace {

// Rows decoded per call: enough to keep calls few, small enough that the band's memory is a
// fraction of the picture's.
constexpr int kBandRows = 48;

} // namespace

void DrawPicture(HDC dc, const artwork::detail::PrerenderedPicture& picture, const RECT& part,
                 int x, int y) {
    const artwork::detail::RunLengthRows rows(picture.words, picture.width, picture.height);
    const int left = std::max<int>(part.left, 0);
    const int top = std::max<int>(part.top, 0);
    const int right = std::min<int>(part.right, rows.width());
    const int bottom = std::min<int>(part.bottom, rows.height());
    if (rows.isNull() || left >= right || top >= bottom)
        return;
    const int width = right - left;
    std::vector<std::uint32_t> band(std::size_t(width) * kBandRows);

    // Top-down 32-bit rows: each pixel's bytes are blue, green, red, unused, which is how an
    // 0xAARRGGBB word lies in memory.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    for (int row = top; row < bottom; row += kBandRows) {
        const int count = std::min(kBandRows, bottom - row);
        for (int i = 0; i < count; ++i)
            rows.decodeRow(row + i, left, width, band.data() + std::size_t(i) * width);
        info.bmiHeader.biHeight = -count;
        ::SetDIBitsToDevice(dc, x + (left - part.left), y + (row - part.top), DWORD(width),
                            DWORD(count), 0, 0, 0, UINT(count), band.data(), &info, DIB_RGB_COLORS);
    }
}

} // namespace disc::win32
