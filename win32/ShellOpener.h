#pragma once

#include "browser/BrowserView.h"

#include <windows.h>

namespace disc::win32 {

// The shell's "open" verb, owned by the main window, with no parameters, no working folder and
// the opened window shown normally; its result is not looked at. Disc paths go as the
// catalogue spells them, relative to the working folder (the disc).
//
// The wide form of ShellExecute is called with the path read as Windows-1251, as the program
// reads every file of the disc: on a Russian system that is the call ShellExecuteA makes, and
// elsewhere a Cyrillic name still reaches the file it names.
class ShellOpener : public Opener {
  public:
    void SetOwner(HWND owner) { owner_ = owner; }
    void OpenDiscPath(const std::string& windowsPath) override;
    void OpenUrl(const std::string& url) override;

  private:
    void Open(const std::wstring& file);

    HWND owner_ = nullptr;
};

} // namespace disc::win32
