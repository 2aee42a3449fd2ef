#pragma once

#include "picture/JpegPicture.h"

#include <QImage>
#include <QSize>

namespace disc {

// A loaded JPEG picture that decodes its pixels the first time they are asked for.
class LazyPicture {
  public:
    explicit LazyPicture(JpegPicture picture) : picture_(std::move(picture)) {}

    QSize Size() const { return {picture_.Width(), picture_.Height()}; }

    // The decoded image, kept for later calls. A decode failure is thrown by the first call
    // only; that call has already kept what was decoded, which later calls return.
    const QImage& Image();

  private:
    void Wrap();

    JpegPicture picture_;
    QImage image_;
    bool made_ = false;
};

} // namespace disc
