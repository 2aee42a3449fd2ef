#include "qt/ScreenshotWindow.h"

#include "artwork/Artwork.h"
#include "picture/JpegPicture.h"
#include "qt/FailureBoundary.h"
#include "qt/LazyPictureBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace disc {

namespace {

// Until a window has been framed, the frame of the last one (or a usual one) stands in.
QMargins& LastFrame() {
    static QMargins frame(4, 24, 4, 4);
    return frame;
}

QRect WorkArea() {
    const QScreen* screen = QGuiApplication::screenAt(QPoint(0, 0));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

ScreenshotWindow::ScreenshotWindow(std::filesystem::path file, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      file_(std::move(file)), pictureBox_(new LazyPictureBox(this)) {
    setWindowTitle(QStringLiteral("Screenshot"));
    setWindowIcon(artwork::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    pictureBox_->setCenter(false);
    pictureBox_->setGeometry(QRect(QPoint(0, 0), kDesignedPictureSize));
    setFixedSize(kDesignedPictureSize); // the client area always fits the picture
    move(0, 0); // before the first showing, so the frame is placed there from the start
}

ScreenshotWindow::~ScreenshotWindow() = default;

bool ScreenshotWindow::pictureLoaded() const {
    return pictureBox_->hasPicture();
}

QSize ScreenshotWindow::FittedClientSize(QSize picture, const QMargins& frame,
                                         const QRect& workArea) {
    const Size work = workArea.isValid() ? Size{workArea.width(), workArea.height()} : Size{};
    const Size size =
        ScreenshotClientSize({picture.width(), picture.height()},
                             {frame.left(), frame.top(), frame.right(), frame.bottom()}, work,
                             {kMinimumClientSize.width(), kMinimumClientSize.height()});
    return {size.width, size.height};
}

QMargins ScreenshotWindow::FrameMargins() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void ScreenshotWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState().testFlag(Qt::WindowMaximized))
        QTimer::singleShot(0, this,
                           [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    // Minimised on its own it would leave its window blocked with no way back: the window
    // it belongs to goes too, and brings it back when restored.
    if (windowState().testFlag(Qt::WindowMinimized) && parentWidget() &&
        !parentWidget()->isMinimized())
        parentWidget()->showMinimized();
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
    // Escape is the dialog's cancel; no other key closes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        reject();
    event->accept();
}

bool ScreenshotWindow::event(QEvent* event) {
    const bool result = QDialog::event(event);
    switch (event->type()) {
    case QEvent::Show: // sent before the window reaches the screen
        if (!loaded_) {
            loaded_ = true;
            RunGuardedReportingLater([this] { LoadPicture(); });
        }
        break;
    case QEvent::Move:
    case QEvent::WindowActivate:
        // Now framed: fit to the real frame if it differs from the one assumed.
        if (isVisible() && frameGeometry() != geometry() && FrameMargins() != LastFrame()) {
            LastFrame() = FrameMargins();
            FitToPicture();
        }
        break;
    default:
        break;
    }
    return result;
}

void ScreenshotWindow::LoadPicture() {
    auto picture = std::make_shared<LazyPicture>(JpegPicture::Load(file_));
    const QSize size = picture->Size();
    if (size.width() > 0 && size.height() > 0) {
        pictureSize_ = size;
        pictureBox_->setGeometry(QRect(QPoint(0, 0), size));
        FitToPicture();
    }
    pictureBox_->setPicture(std::move(picture));
}

void ScreenshotWindow::FitToPicture() {
    if (pictureSize_.isEmpty())
        return;
    clientSize_ = FittedClientSize(pictureSize_, LastFrame(), WorkArea());
    if (size() != clientSize_)
        setFixedSize(clientSize_);
    move(0, 0);
}

} // namespace disc
