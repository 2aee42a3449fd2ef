#pragma once

#include "browser/BrowserView.h"

#include <filesystem>

namespace disc {

// Opens paths and web addresses with the desktop's "open" action (xdg-open on Linux). A disc
// path is resolved below the disc root and handed over as one file URL, never through a shell.
class DesktopOpener : public Opener {
  public:
    explicit DesktopOpener(std::filesystem::path discRoot) : discRoot_(std::move(discRoot)) {}
    void OpenDiscPath(const std::string& windowsPath) override;
    void OpenUrl(const std::string& url) override;

  private:
    std::filesystem::path discRoot_;
};

} // namespace disc
