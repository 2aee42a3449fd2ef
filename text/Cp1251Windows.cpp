#include "text/Cp1251.h"

#include "text/WideText.h"

namespace disc {

// Windows' own code page 1251, as the system's "A" functions would read the bytes.

std::u16string Cp1251ToUtf16(std::string_view bytes) {
    const std::wstring wide = BytesToWide(bytes, kCodePage1251);
    return std::u16string(wide.begin(), wide.end());
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    return WideToUtf8(BytesToWide(bytes, kCodePage1251));
}

std::string Utf8ToCp1251(std::string_view utf8) {
    return WideToBytes(BytesToWide(utf8, kCodePageUtf8), kCodePage1251);
}

} // namespace disc
