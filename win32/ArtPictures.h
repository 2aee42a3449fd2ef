#pragma once

#include "artwork/RunLengthRows.h"
#include "window/WindowLayout.h"

#include <windows.h>

#include <array>

namespace disc::win32 {

// The window's artwork as the build painted it (the Linux build's pictures, at pixel ratio 1),
// each picture's rows indexed once. Drawn a band of rows at a time, so a picture's pixels are
// never all in memory.
class ArtPictures {
  public:
    ArtPictures();

    // Draws the part `part` (in the control's own pixels) of the control's artwork with the
    // control's top-left corner at (x, y). Parts outside the picture are not drawn.
    void Draw(HDC dc, layout::Art art, const RECT& part, int x, int y) const;

  private:
    std::array<artwork::detail::RunLengthRows, 3> rows_; // by artwork::detail::Picture
};

} // namespace disc::win32
