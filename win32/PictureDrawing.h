#pragma once

#include "assets/ArtworkPictures.h"

#include <windows.h>

namespace disc::win32 {

// Draws the part `part` (in the picture's pixels) of a picture the build painted with its
// top-left corner at (x, y) of `dc`. Rows are decoded a band at a time, so the picture's
// pixels are never all in memory. Parts outside the picture are not drawn.
void DrawPicture(HDC dc, const artwork::detail::PrerenderedPicture& picture, const RECT& part,
                 int x, int y);

} // namespace disc::win32
