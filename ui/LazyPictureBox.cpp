/*
 * Defers decoding a picture until the box next paints. setPicture only stores the picture as
 * pending. paintEvent hands its image to the base PictureBox and reports a decode failure later
 * rather than letting it escape the paint.
 */
#include "LazyPictureBox.h"

#include "Failure.h"
#include "FailureBoundary.h"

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
        // Taking the picture out of pending_ first means a failing picture is tried once, not on
        // every repaint.
        std::shared_ptr<LazyPicture> picture = std::move(pending_);
        std::string failure;
        try {
            setImage(picture->Image());
        } catch (const Failure& e) {
            failure = e.what();
        } catch (const std::bad_alloc&) {
            failure = OutOfMemory().what();
        }
        if (!failure.empty()) {
            setImage(picture->Image()); // what was decoded before the failure
            ReportFailureLater(failure);
        }
        shown_ = std::move(picture); // after setImage: the old pixels are no longer drawn
    }
    PictureBox::paintEvent(event);
}

} // namespace disc
