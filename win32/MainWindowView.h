#pragma once

#include "browser/BrowserView.h"

namespace disc::win32 {

class MainWindow;
struct ControlEntry;

// The browsing rules' view of the main window: their names for its controls and what they
// change on them, carried out on the window's controls.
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
    void RemeasureLabel(ControlEntry& entry);

    MainWindow& window_;
};

} // namespace disc::win32
