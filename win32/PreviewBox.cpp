/*
 * Keeps an optional lazily decoded picture and a cached scaled copy of it. Any change to the
 * picture or to the scaling flags drops the cache, and Draw rebuilds it from the box's size on the
 * next paint.
 */
#include "win32/PreviewBox.h"

#include "picture/PreviewLayout.h"

namespace disc::win32 {

void PreviewBox::SetPicture(JpegPicture picture) {
    picture_.emplace(std::move(picture));
    scaled_.reset();
}

void PreviewBox::Clear() {
    picture_.reset();
    scaled_.reset();
}

bool PreviewBox::SetScaling(bool stretch, bool proportional) {
    if (stretch == stretch_ && proportional == proportional_)
        return false;
    stretch_ = stretch;
    proportional_ = proportional;
    scaled_.reset();
    return true;
}

void PreviewBox::Draw(HDC dc, const RECT& bounds) {
    if (!picture_)
        return;
    const int boxWidth = bounds.right - bounds.left;
    const int boxHeight = bounds.bottom - bounds.top;
    if (!scaled_) {
        const DecodedImage& image = picture_->Image();
        const Rect target =
            PreviewRect(boxWidth, boxHeight, image.width, image.height, stretch_, proportional_);
        scaled_ = ScaleIntoBox(image, target, boxWidth, boxHeight);
    }
    // The scaled block's area is relative to the box, so it is offset by the box's top-left
    // corner.
    DrawPixels(dc, *scaled_, bounds.left + scaled_->area.left, bounds.top + scaled_->area.top);
}

} // namespace disc::win32
