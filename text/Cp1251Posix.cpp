/*
 * Converts between Windows-1251 bytes and UTF-16 or UTF-8 using the generated kCp1251Table, so the
 * result does not depend on the system's converters. Decoding looks up each byte in the table.
 * Encoding decodes each UTF-8 character with ICU's U8_NEXT and searches the table for it.
 */
#include "text/Cp1251.h"

#include "text/Cp1251Table.h"

#include <array>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace disc {

namespace {

const std::array<char16_t, 256>& Table() {
    return kCp1251Table;
}

// Writes one code point as one to three UTF-8 bytes. The table holds char16_t values, so nothing
// above U+FFFF arrives here. Example: U+0416 gives 0xC0|0x10 = 0xD0, then 0x80|0x16 = 0x96.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

// Each byte gives exactly one UTF-16 unit, so the string is sized up front and filled by index.
std::u16string Cp1251ToUtf16(std::string_view bytes) {
    const auto& t = Table();
    std::u16string out;
    out.resize(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = t[static_cast<unsigned char>(bytes[i])];
    return out;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    const auto& t = Table();
    std::string out;
    // This is only a starting capacity: table values at or above U+0800 take three bytes.
    out.reserve(bytes.size() * 2);
    for (const char b : bytes)
        AppendUtf8(out, t[static_cast<unsigned char>(b)]);
    return out;
}

// Each character becomes the first table index holding it. It becomes '?' when no index does, when
// the bytes are malformed (U8_NEXT gives a negative c), or when it lies above U+FFFF, where the
// char16_t cast alone could match an entry by its low bits.
std::string Utf8ToCp1251(std::string_view utf8) {
    const auto& t = Table();
    std::string out;
    int32_t i = 0;
    const auto length = static_cast<int32_t>(utf8.size());
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        char mapped = '?';
        if (c >= 0) {
            for (int b = 0; b < 256; ++b) {
                if (t[b] == static_cast<char16_t>(c) && c <= 0xFFFF) {
                    mapped = static_cast<char>(b);
                    break;
                }
            }
        }
        out.push_back(mapped);
    }
    return out;
}

} // namespace disc
