#pragma once

#include "picture/ScreenshotSize.h"

#include <QDialog>
#include <QMargins>
#include <filesystem>

namespace disc {

class LazyPictureBox;

// The enlarged picture of an item in a window of its own, shown modally at the top-left
// corner of the screen. The picture is loaded once per showing, before the window reaches
// the screen, so the window opens at its final size; a failure leaves the window open
// without a picture. The client area has the picture's size, kept within what lets the
// window be closed: wide enough for the title bar's buttons and, frame included, no larger
// than the screen's work area. The picture stays at the top-left, cut where the window is
// smaller. Escape closes it like a dialog's cancel.
class ScreenshotWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr QSize kDesignedPictureSize{kScreenshotDesignedClient.width,
                                                kScreenshotDesignedClient.height};
    // The smallest client area: room for the title bar's icon and buttons.
    static constexpr QSize kMinimumClientSize{160, 16};

    // `parent` is the window it belongs to (no task-bar entry of its own).
    ScreenshotWindow(std::filesystem::path file, QWidget* parent = nullptr);
    ~ScreenshotWindow() override;

    bool pictureLoaded() const;
    LazyPictureBox* pictureBox() const { return pictureBox_; }

    // The client size for a picture of `picture`, given the frame around the client area and
    // the work area of the screen.
    static QSize FittedClientSize(QSize picture, const QMargins& frame, const QRect& workArea);

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void LoadPicture();
    void FitToPicture();
    void KeepPictureSize();
    QMargins FrameMargins() const;

    std::filesystem::path file_;
    LazyPictureBox* pictureBox_;
    bool loaded_ = false;
    QSize pictureSize_;
    QSize clientSize_ = kDesignedPictureSize;
};

} // namespace disc
