/*
 * Takes error descriptions from FormatMessageW in the user's language, and converts them and paths
 * from wide text to UTF-8.
 */
#include "errors/SystemErrorText.h"

#include "text/WideText.h"

#include <windows.h>

namespace disc {

std::string SystemMessage(int err) {
    // Windows' own text, in the user's language.
    wchar_t* message = nullptr;
    // The system allocates the buffer and LocalFree releases it. A length of 0 means no text was
    // found, and "System error N" is used instead.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(err), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string text = length ? WideToUtf8(std::wstring_view(message, length))
                              : "System error " + std::to_string(err);
    ::LocalFree(message);
    return text;
}

std::string PathText(const std::filesystem::path& path) {
    return WideToUtf8(path.native());
}

} // namespace disc
