#include "text/WideText.h"

#include <climits>
#include <windows.h>

namespace disc {

namespace {

// The conversion functions take int lengths: longer texts go in pieces.
constexpr std::size_t kPiece = INT_MAX / 4;

} // namespace

std::wstring BytesToWide(std::string_view bytes, unsigned codePage) {
    std::wstring out;
    while (!bytes.empty()) {
        std::string_view piece = bytes.substr(0, kPiece);
        // A UTF-8 piece ends at a character's first byte, not inside it.
        if (codePage == kCodePageUtf8 && piece.size() < bytes.size()) {
            while (piece.size() > 1 && (bytes[piece.size()] & 0xC0) == 0x80)
                piece.remove_suffix(1);
        }
        const int length = static_cast<int>(piece.size());
        const int wide = ::MultiByteToWideChar(codePage, 0, piece.data(), length, nullptr, 0);
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(wide));
        ::MultiByteToWideChar(codePage, 0, piece.data(), length, out.data() + at, wide);
        bytes.remove_prefix(piece.size());
    }
    return out;
}

std::string WideToBytes(std::wstring_view text, unsigned codePage) {
    std::string out;
    while (!text.empty()) {
        std::wstring_view piece = text.substr(0, kPiece);
        // A surrogate pair stays in one piece.
        if (piece.size() < text.size() && piece.back() >= 0xD800 && piece.back() < 0xDC00)
            piece.remove_suffix(1);
        const int length = static_cast<int>(piece.size());
        // UTF-8 has every character; the flags and default character apply to the others.
        const bool utf8 = codePage == kCodePageUtf8;
        const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
        const char* fallback = utf8 ? nullptr : "?";
        const int bytes = ::WideCharToMultiByte(codePage, flags, piece.data(), length, nullptr, 0,
                                                fallback, nullptr);
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(bytes));
        ::WideCharToMultiByte(codePage, flags, piece.data(), length, out.data() + at, bytes,
                              fallback, nullptr);
        text.remove_prefix(piece.size());
    }
    return out;
}

} // namespace disc
