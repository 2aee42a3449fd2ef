#pragma once

#include "picture/ScreenshotSize.h"
#include "win32/LazyPicture.h"
#include "win32/Window.h"

#include <filesystem>
#include <optional>

namespace disc::win32 {

// The enlarged picture of an item in a window of its own: captioned "Screenshot", with the
// standard sizeable frame, its outer top-left corner at the screen's (0, 0) each time it
// opens, modal over the main window. The picture is loaded once per showing, before the window
// reaches the screen, so it opens at its final size; a failure is reported with the window up
// and leaves it open without a picture. Its client area has the picture's size, kept within
// what lets the window be closed (ScreenshotClientSize): whatever tries to size it otherwise
// (the frame, maximising) is refused. Escape closes it, as its close button does; minimising
// it minimises the main window, which brings it back when restored.
class ScreenshotWindow : public Window {
  public:
    // Shows `file` over `owner`, which takes no input meanwhile; returns when it is closed.
    static void ShowModal(HWND owner, const std::filesystem::path& file);

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    ScreenshotWindow(HWND owner, std::filesystem::path file)
        : owner_(owner), file_(std::move(file)) {}
    bool Create();
    void LoadPicture();
    SIZE OuterSize() const;
    void Close();

    HWND owner_;
    std::filesystem::path file_;
    std::optional<LazyPicture> picture_;
    bool loaded_ = false;
    bool closed_ = false;
    Size client_ = kScreenshotDesignedClient;
};

} // namespace disc::win32
