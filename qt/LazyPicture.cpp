#include "qt/LazyPicture.h"

namespace disc {

const QImage& LazyPicture::Image() {
    if (made_)
        return image_;
    made_ = true;
    try {
        picture_.Decode();
    } catch (...) {
        Wrap(); // what was decoded before the failure
        throw;
    }
    Wrap();
    return image_;
}

void LazyPicture::Wrap() {
    const DecodedImage& d = picture_.Decode();
    if (d.width <= 0 || d.height <= 0 || d.pixels.empty()) {
        image_ = QImage();
        return;
    }
    // The pixels stay in the picture, which lives as long as this object.
    image_ = QImage(d.pixels.data(), d.width, d.height, static_cast<qsizetype>(d.BytesPerRow()),
                    d.channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
}

} // namespace disc
