#pragma once

#include "browser/Browser.h"
#include "qt/MainWindowAccessible.h"
#include "qt/MainWindowView.h"
#include "qt/ScreenshotWindow.h"
#include "window/WindowLayout.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

namespace disc {

class BlockedCloseFilter;
class CaptionLabel;
class ClickArea;
class LazyPictureBox;
class ListControl;
class ScreenshotWindow;
class SkinScrollBar;
class SkinScrollBox;

// The browser's one window: borderless, 800 x 600, built from the control table. It shows
// what the browsing rules set (through MainWindowView) and routes every event to them
// through the failure boundary.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(const std::filesystem::path& discRoot, Opener& opener, QWidget* parent = nullptr);
    ~MainWindow() override;

    Browser& browser() { return browser_; }
    const Browser& browser() const { return browser_; }
    bool startupDone() const { return startupDone_; }

    // Controls by their names in the browsing rules, and a few by role, for tests.
    QWidget* control(Control c) const { return controls_[static_cast<size_t>(c)]; }
    CaptionLabel* label(Control c) const;
    QWidget* roleWidget(layout::Role role, int index = 0) const;
    LazyPictureBox* preview() const { return preview_; }
    SkinScrollBar* listScrollBar() const { return listScrollBar_; }
    SkinScrollBar* descriptionScrollBar() const { return descriptionScrollBar_; }
    ListControl* listControl() const { return list_; }
    ScreenshotWindow* openScreenshot() const { return screenshot_; }
    const QTimer& toLightTimer() const { return toLightTimer_; }
    const QTimer& toDarkTimer() const { return toDarkTimer_; }
    QWidget* clientArea() const { return client_; }

    // Gives the list the keyboard focus, enabling it first.
    void focusList();
    // Does what a click on `control` does (a press, on a main menu entry, with the pointer over
    // it); for screen readers, which act on controls without the pointer.
    void pressControl(QWidget* control);
    // Shows the enlarged picture in a modal Screenshot window; returns when it closes.
    void showScreenshot(const std::filesystem::path& file);

    // A colour of the window table on this display.
    static QColor toColour(Rgb rgb);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void Build();
    QWidget* CreateControl(const layout::ControlSpec& spec, QWidget* parent);
    void Wire(const layout::ControlSpec& spec, QWidget* widget);
    void Press(const layout::ControlSpec& spec);
    void Handle(const std::function<void()>& handler);

    void OnFirstActivation();
    void BlinkToLight();
    void BlinkToDark();
    void StopBlink();
    void SetSubItemColours(Rgb colour);
    void OnListKey(int key, Qt::KeyboardModifiers modifiers);
    bool InHeaderStrip(QPoint windowPos) const;
    void KeepListFocus();

    MainWindowView view_{*this};
    Browser browser_;
    MainWindowAnnouncer announcer_{*this};
    QWidget* client_ = nullptr;
    std::array<QWidget*, static_cast<size_t>(Control::Count)> controls_{};
    std::vector<std::pair<layout::ControlSpec, QWidget*>> built_;
    LazyPictureBox* preview_ = nullptr;
    ListControl* list_ = nullptr;
    SkinScrollBar* listScrollBar_ = nullptr;
    SkinScrollBar* descriptionScrollBar_ = nullptr;
    SkinScrollBox* descriptionBox_ = nullptr;
    QTimer toLightTimer_;
    QTimer toDarkTimer_;
    bool startupDone_ = false;
    QPointer<ScreenshotWindow> screenshot_;
    enum class Drag { None, Pressed, Following };
    Drag drag_ = Drag::None;
    QPoint dragOffset_;
    std::unique_ptr<BlockedCloseFilter> closeFilter_;
};

} // namespace disc
