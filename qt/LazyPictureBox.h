#pragma once

#include "qt/LazyPicture.h"
#include "qt/PictureBox.h"

#include <memory>

namespace disc {

// A picture box whose picture is decoded when it is first painted. A decode failure is
// reported once, after the paint, and the box shows what was decoded.
class LazyPictureBox : public PictureBox {
    Q_OBJECT
  public:
    using PictureBox::PictureBox;

    void setPicture(std::shared_ptr<LazyPicture> picture);
    void clearPicture();
    bool hasPicture() const { return pending_ || shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<LazyPicture> pending_; // loaded, not yet drawn
    std::shared_ptr<LazyPicture> shown_;   // owns the pixels the box draws
};

} // namespace disc
