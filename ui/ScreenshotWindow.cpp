#include "ScreenshotWindow.h"

#include "FailureBoundary.h"
#include "JpegPicture.h"
#include "LazyPictureBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace disc {

ScreenshotWindow::ScreenshotWindow(std::filesystem::path file, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      file_(std::move(file)), image1_(new LazyPictureBox(this)) {
    setWindowTitle(QStringLiteral("Screenshot"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    image1_->setCenter(false);
    image1_->setGeometry(QRect(QPoint(0, 0), kDesignedPictureSize));
    setFixedSize(kDesignedPictureSize); // the client area always fits the picture
    move(0, 0); // before the first showing, so the frame is placed there from the start
}

ScreenshotWindow::~ScreenshotWindow() = default;

bool ScreenshotWindow::pictureLoaded() const {
    return image1_->hasPicture();
}

void ScreenshotWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && windowState().testFlag(Qt::WindowMaximized))
        QTimer::singleShot(0, this,
                           [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
}

void ScreenshotWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (size() != clientSize_)
        QTimer::singleShot(0, this, [this] { KeepPictureSize(); });
}

// Whatever tries to size the window, its client area stays the picture's size.
void ScreenshotWindow::KeepPictureSize() {
    if (size() != clientSize_)
        resize(clientSize_);
}

void ScreenshotWindow::keyPressEvent(QKeyEvent* event) {
    // Only the window's own close commands close it; Escape is just a key here.
    event->accept();
}

bool ScreenshotWindow::event(QEvent* event) {
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        RunGuarded([this] { FormActivate(); });
    }
    return result;
}

void ScreenshotWindow::FormActivate() {
    auto picture = std::make_shared<LazyPicture>(JpegPicture::Load(file_));
    const QSize size = picture->Size();
    if (size.width() > 0 && size.height() > 0) {
        clientSize_ = size;
        image1_->setGeometry(QRect(QPoint(0, 0), size));
        setFixedSize(size);
    }
    image1_->setPicture(std::move(picture));
    move(0, 0);
}

} // namespace disc
