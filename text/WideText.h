#pragma once

// Windows only: text between the system's wide (UTF-16) interface and byte strings in a given
// code page, through MultiByteToWideChar and WideCharToMultiByte.

#include <string>
#include <string_view>

namespace disc {

inline constexpr unsigned kCodePage1251 = 1251;
inline constexpr unsigned kCodePageUtf8 = 65001; // CP_UTF8

// Every byte becomes a character (bytes the code page lacks as Windows maps them).
std::wstring BytesToWide(std::string_view bytes, unsigned codePage);
// Characters the code page lacks become '?', never a look-alike.
std::string WideToBytes(std::wstring_view text, unsigned codePage);

inline std::string WideToUtf8(std::wstring_view text) {
    return WideToBytes(text, kCodePageUtf8);
}

} // namespace disc
