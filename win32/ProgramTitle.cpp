/*
 * Builds the window title from the running program's full path, giving AppTitleFromPath a lowering
 * function backed by CharLowerBuffW, so that case is folded by Windows' own rules.
 */
#include "win32/ProgramTitle.h"

#include "browser/AppTitle.h"

#include <windows.h>

namespace disc::win32 {

namespace {

std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        // A result equal to the buffer size means the path was cut short, so the buffer doubles
        // and the call repeats, for example at 260 and then 520 characters.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

std::wstring ProgramTitle() {
    const std::wstring path = ProgramPath();
    const std::u16string title =
        AppTitleFromPath(std::u16string(path.begin(), path.end()), [](std::u16string_view rest) {
            std::wstring lowered(rest.begin(), rest.end());
            if (!lowered.empty())
                ::CharLowerBuffW(lowered.data(), DWORD(lowered.size()));
            return std::u16string(lowered.begin(), lowered.end());
        });
    return std::wstring(title.begin(), title.end());
}

} // namespace disc::win32
