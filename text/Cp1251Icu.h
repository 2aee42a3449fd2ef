#pragma once

#include <array>

namespace disc {

// The Windows-1251 code page as ICU's converter maps it: the Unicode character of each byte
// (U+FFFD where the code page has none). Used at build time to make the program's table, and
// by the tests to check it.
std::array<char16_t, 256> Cp1251TableFromIcu();

} // namespace disc
