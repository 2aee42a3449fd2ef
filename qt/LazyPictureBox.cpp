#include "qt/LazyPictureBox.h"

#include "errors/Failure.h"
#include "qt/FailureBoundary.h"

#include <QPaintEvent>

namespace disc {

void LazyPictureBox::setPicture(std::shared_ptr<LazyPicture> picture) {
    pending_ = std::move(picture);
    update();
}

void LazyPictureBox::clearPicture() {
    pending_.reset();
    setImage(QImage());
    shown_.reset();
}

void LazyPictureBox::paintEvent(QPaintEvent* event) {
    if (pending_) {
        std::shared_ptr<LazyPicture> picture = std::move(pending_);
        std::string failure;
        try {
            storeImage(picture->Image());
        } catch (const Failure& e) {
            failure = e.what();
        } catch (const std::bad_alloc&) {
            failure = OutOfMemory().what();
        }
        if (!failure.empty()) {
            storeImage(picture->Image()); // what was decoded before the failure
            ReportFailureLater(failure);
        }
        shown_ = std::move(picture); // after storeImage: the old pixels are no longer drawn
        // The new picture is drawn in this paint; only a paint of part of the box needs another.
        if (!event->rect().contains(rect()))
            update();
    }
    PictureBox::paintEvent(event);
}

} // namespace disc
