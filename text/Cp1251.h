#pragma once

#include <string>
#include <string_view>

namespace disc {

// Catalogue texts are Windows-1251 bytes. They are kept as bytes and decoded only where they
// are shown, compared or turned into file names. The code page is ICU's on Linux (tabulated at
// build time), the system's own on Windows.
std::u16string Cp1251ToUtf16(std::string_view bytes);
std::string Cp1251ToUtf8(std::string_view bytes);

// The inverse, for the program's own fixed texts; characters outside the code page become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

} // namespace disc
