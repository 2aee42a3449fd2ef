#pragma once

#include "win32/LazyPicture.h"
#include "win32/PictureBitmap.h"

#include <windows.h>

#include <optional>

namespace disc::win32 {

// The preview picture: centred in its box, scaled as its flags say (PreviewRect), decoded when
// first drawn. The scaled pixels are made once for each picture and setting of the flags.
class PreviewBox {
  public:
    void SetPicture(JpegPicture picture);
    void Clear();
    bool HasPicture() const { return picture_.has_value(); }
    // Whether the flags changed.
    bool SetScaling(bool stretch, bool proportional);

    void Draw(HDC dc, const RECT& bounds);

  private:
    std::optional<LazyPicture> picture_;
    bool stretch_ = false;
    bool proportional_ = true;
    std::optional<PixelBlock> scaled_;
};

} // namespace disc::win32
