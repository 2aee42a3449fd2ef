#pragma once

#include <array>

namespace disc {

// The Unicode character of each Windows-1251 byte, taken from ICU at build time.
extern const std::array<char16_t, 256> kCp1251Table;

} // namespace disc
