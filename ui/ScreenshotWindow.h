#pragma once

#include <QDialog>
#include <filesystem>

namespace disc {

class LazyPictureBox;

// The enlarged picture of an item in a window of its own, shown modally at the top-left
// corner of the screen. Its client area always has the picture's size. The picture is loaded
// on the window's first activation of each showing; a failure leaves the window open
// without a picture.
class ScreenshotWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr QSize kDesignedPictureSize{168, 165};

    ScreenshotWindow(std::filesystem::path file, QWidget* parent = nullptr);
    ~ScreenshotWindow() override;

    bool pictureLoaded() const;
    LazyPictureBox* pictureBox() const { return image1_; }

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormActivate();
    void KeepPictureSize();

    std::filesystem::path file_;
    LazyPictureBox* image1_;
    bool activated_ = false;
    QSize clientSize_ = kDesignedPictureSize;
};

} // namespace disc
