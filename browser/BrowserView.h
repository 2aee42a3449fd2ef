#pragma once

#include "window/ControlId.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace disc {

// What the browsing rules need of the main window. The Qt window implements it; tests use a
// recording fake. Captions are Windows-1251 bytes.
class BrowserView {
  public:
    virtual ~BrowserView() = default;

    virtual void SetVisible(Control c, bool visible) = 0;
    virtual bool IsVisible(Control c) const = 0;
    // A label sized to its text is measured again when the caption changes; setting the
    // caption it already has changes nothing.
    virtual void SetCaption(Control c, std::string_view cp1251) = 0;
    virtual int Left(Control c) const = 0;
    virtual void SetLeft(Control c, int left) = 0;
    virtual int Width(Control c) const = 0;
    virtual void SetWidth(Control c, int width) = 0;
    virtual void SetFontStyle(Control c, FontStyle style) = 0;
    virtual void SetFontColour(Control c, Rgb colour) = 0;
    virtual void SetHandCursor(Control c, bool hand) = 0;

    // The preview box: its scaling flags, and its picture. LoadPreviewPicture replaces the
    // picture only when the file loads; it throws a Failure otherwise. `windowsPath` is the
    // picture as the catalogue spells it, `file` where it was found on this system.
    virtual void SetPreviewScaling(bool stretch, bool proportional) = 0;
    virtual void LoadPreviewPicture(const std::string& windowsPath,
                                    const std::filesystem::path& file) = 0;
    virtual void ClearPreviewPicture() = 0;

    // The list's scroll bar and keyboard focus.
    virtual void SetListScrollBar(bool visible, int position) = 0;
    virtual void FocusList() = 0;

    // Shows the enlarged picture (spelt and found as for the preview) in a modal window;
    // returns when it closes.
    virtual void ShowScreenshot(const std::string& windowsPath,
                                const std::filesystem::path& file) = 0;
};

// The desktop's "open" action. Its result is not looked at.
class Opener {
  public:
    virtual ~Opener() = default;
    // A Windows-style path relative to the disc root (a file, program or folder).
    virtual void OpenDiscPath(const std::string& windowsPath) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace disc
