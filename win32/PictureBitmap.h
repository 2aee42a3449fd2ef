#pragma once

#include "picture/PictureImage.h"
#include "picture/PreviewLayout.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace disc::win32 {

// 32-bit pixels (0x00RRGGBB) of a rectangle, top row first.
struct PixelBlock {
    RECT area{};
    std::vector<std::uint32_t> pixels;
};

// The part of `image` drawn scaled into `target` (in a box of boxWidth x boxHeight, which may
// cut it) that lies inside the box: averaged over the pixels each covers when shrinking,
// interpolated between the nearest when growing. Only the visible part is made, so it is never
// larger than the box.
PixelBlock ScaleIntoBox(const DecodedImage& image, const Rect& target, int boxWidth, int boxHeight);

// Draws pixels with their top-left corner at (x, y).
void DrawPixels(HDC dc, const PixelBlock& block, int x, int y);

// Draws the part `part` (in the image's pixels) of `image` at its own size, with the image's
// top-left corner at (x, y); a band of rows at a time.
void DrawImagePart(HDC dc, const DecodedImage& image, const RECT& part, int x, int y);

} // namespace disc::win32
