#pragma once

#include "browser/BrowserView.h"

namespace disc {

class MainWindow;

// The browsing rules' view of the main window: their names for its controls and what they
// change on them, carried out on the window's widgets. Kept apart from MainWindow so that
// the rules' names (SetVisible, Width) never stand beside QWidget's own (setVisible, width).
class MainWindowView final : public BrowserView {
  public:
    explicit MainWindowView(MainWindow& window) : window_(window) {}

    void SetVisible(Control c, bool visible) override;
    bool IsVisible(Control c) const override;
    void SetCaption(Control c, std::string_view cp1251) override;
    int Left(Control c) const override;
    void SetLeft(Control c, int left) override;
    int Width(Control c) const override;
    void SetWidth(Control c, int width) override;
    void SetFontStyle(Control c, FontStyle style) override;
    void SetFontColour(Control c, Rgb colour) override;
    void SetHandCursor(Control c, bool hand) override;
    void SetPreviewScaling(bool stretch, bool proportional) override;
    void LoadPreviewPicture(const std::string& windowsPath,
                            const std::filesystem::path& file) override;
    void ClearPreviewPicture() override;
    void SetListScrollBar(bool visible, int position) override;
    void FocusList() override;
    void ShowScreenshot(const std::string& windowsPath, const std::filesystem::path& file) override;

  private:
    MainWindow& window_;
};

} // namespace disc
