/*
 * Scales decoded images into 32-bit top-down pixel blocks and draws them with SetDIBitsToDevice.
 * Taps builds, for each target column or row, the source pixels it takes and their weights.
 * ScaleIntoBox builds one list for the columns and one for the rows, combines them per pixel, and
 * makes only the part of the target inside the box. DrawImagePart copies an unscaled part into one
 * reused block, a band of 64 rows at a time.
 */
#include "win32/PictureBitmap.h"

#include <algorithm>
#include <cmath>

namespace disc::win32 {

namespace {

struct Tap {
    int index;
    float weight;
};

// For target pixels [first, first + count) of a `target`-long run standing for a `source`-long
// one: the source pixels each is made of, and their weights.
std::vector<std::vector<Tap>> Taps(int source, int target, int first, int count) {
    // A negative count gives an empty list.
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(std::max(count, 0)));
    const double scale = double(source) / double(target);
    for (int i = 0; i < count; ++i) {
        const int t = first + i;
        std::vector<Tap>& out = taps[static_cast<std::size_t>(i)];
        if (scale > 1) {
            // Shrinking: the source span the pixel covers, each source pixel by its share.
            const double from = t * scale;
            const double to = (t + 1) * scale;
            // The `s < source` bound keeps rounding in `ceil(to)` from reaching past the last
            // source pixel.
            for (int s = int(std::floor(from)); s < int(std::ceil(to)) && s < source; ++s) {
                const double covered = std::min<double>(s + 1, to) - std::max<double>(s, from);
                if (covered > 0)
                    out.push_back({s, float(covered / scale)});
            }
        } else {
            // Growing (or the same size): between the two nearest source pixels.
            const double centre = (t + 0.5) * scale - 0.5;
            const int below = int(std::floor(centre));
            const float part = float(centre - below);
            // The clamps keep both indices inside the source at its edges, where the centre falls
            // before the first pixel or past the last.
            const int a = std::clamp(below, 0, source - 1);
            const int b = std::clamp(below + 1, 0, source - 1);
            out.push_back({a, 1 - part});
            if (part > 0 && b != a)
                out.push_back({b, part});
        }
    }
    return taps;
}

std::uint32_t PixelAt(const DecodedImage& image, int x, int y) {
    const std::uint8_t* p = image.pixels.data() + std::size_t(y) * image.BytesPerRow() +
                            std::size_t(x) * image.channels;
    if (image.channels == 1)
        return std::uint32_t(p[0]) * 0x010101u;
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

BITMAPINFO TopDownInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, matching PixelBlock's top-row-first order.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // With 32 bits and BI_RGB, each little-endian 0x00RRGGBB word reads as the bytes blue, green,
    // red, unused.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace

PixelBlock ScaleIntoBox(const DecodedImage& image, const Rect& target, int boxWidth,
                        int boxHeight) {
    PixelBlock block;
    // Clips the target to the box: a target at x -20, 100 wide, in a box 50 wide keeps columns
    // 0..50.
    const int left = std::max(target.x, 0);
    const int top = std::max(target.y, 0);
    const int right = std::min(target.x + target.w, boxWidth);
    const int bottom = std::min(target.y + target.h, boxHeight);
    if (image.width <= 0 || image.height <= 0 || image.pixels.empty() || left >= right ||
        top >= bottom)
        return block;
    block.area = {left, top, right, bottom};
    const int width = right - left;
    const int height = bottom - top;
    // `left - target.x` is the first visible target column (20 in the example), so taps are made
    // only for visible pixels, scaled against the whole target width.
    const auto columns = Taps(image.width, target.w, left - target.x, width);
    const auto rows = Taps(image.height, target.h, top - target.y, height);
    block.pixels.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float red = 0, green = 0, blue = 0;
            for (const Tap& row : rows[std::size_t(y)]) {
                for (const Tap& column : columns[std::size_t(x)]) {
                    const std::uint32_t p = PixelAt(image, column.index, row.index);
                    // The row and column weights multiply, so each pixel is the two
                    // one-dimensional filters applied together.
                    const float w = row.weight * column.weight;
                    red += w * float(p >> 16 & 0xFF);
                    green += w * float(p >> 8 & 0xFF);
                    blue += w * float(p & 0xFF);
                }
            }
            const auto channel = [](float v) {
                // The sum is rounded and clamped, since float weights can carry it just outside
                // 0..255.
                return std::uint32_t(std::clamp(int(std::lround(v)), 0, 255));
            };
            block.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    }
    return block;
}

void DrawPixels(HDC dc, const PixelBlock& block, int x, int y) {
    const int width = block.area.right - block.area.left;
    const int height = block.area.bottom - block.area.top;
    if (block.pixels.empty() || width <= 0 || height <= 0)
        return;
    const BITMAPINFO info = TopDownInfo(width, height);
    ::SetDIBitsToDevice(dc, x, y, DWORD(width), DWORD(height), 0, 0, 0, UINT(height),
                        block.pixels.data(), &info, DIB_RGB_COLORS);
}

void DrawImagePart(HDC dc, const DecodedImage& image, const RECT& part, int x, int y) {
    // Band rows bound the buffer to width × 64 pixels, whatever the part's height.
    constexpr int kBandRows = 64;
    const int left = std::max<int>(part.left, 0);
    const int top = std::max<int>(part.top, 0);
    // The part is clipped to the image, so no pixel outside it is read.
    const int right = std::min<int>(part.right, image.width);
    const int bottom = std::min<int>(part.bottom, image.height);
    if (image.pixels.empty() || left >= right || top >= bottom)
        return;
    const int width = right - left;
    PixelBlock band;
    band.pixels.resize(std::size_t(width) * kBandRows);
    for (int row = top; row < bottom; row += kBandRows) {
        // The last band may be shorter; its area holds only `count` rows, so DrawPixels reads none
        // of the stale tail.
        const int count = std::min(kBandRows, bottom - row);
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < width; ++c)
                band.pixels[std::size_t(i) * std::size_t(width) + std::size_t(c)] =
                    PixelAt(image, left + c, row + i);
        }
        band.area = {left, row, right, row + count};
        // The destination adds the part's own offset, so the image's top-left corner stays at (x,
        // y).
        DrawPixels(dc, band, x + left, y + row);
    }
}

} // namespace disc::win32
