/*
 * Turns catalogue paths from Windows-1251 and web addresses from UTF-8 into wide text, and passes
 * both to the same ShellExecuteW open call.
 */
#include "win32/ShellOpener.h"

#include "text/WideText.h"

#include <shellapi.h>

namespace disc::win32 {

void ShellOpener::OpenDiscPath(const std::string& windowsPath) {
    Open(BytesToWide(windowsPath, kCodePage1251));
}

void ShellOpener::OpenUrl(const std::string& url) {
    Open(BytesToWide(url, kCodePageUtf8));
}

void ShellOpener::Open(const std::wstring& file) {
    ::ShellExecuteW(owner_, L"open", file.c_str(), nullptr, nullptr, SW_SHOW);
}

} // namespace disc::win32
