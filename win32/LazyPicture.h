#pragma once

#include "picture/JpegPicture.h"

namespace disc::win32 {

// A loaded picture whose pixels are decoded when it is first drawn. A failure of the decoder
// is reported once, from the message loop (never from inside a paint), and what was decoded
// is drawn.
class LazyPicture {
  public:
    explicit LazyPicture(JpegPicture picture) : picture_(std::move(picture)) {}

    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    bool IsDecoded() const { return picture_.IsDecoded(); }
    const DecodedImage& Image();

  private:
    JpegPicture picture_;
};

} // namespace disc::win32
