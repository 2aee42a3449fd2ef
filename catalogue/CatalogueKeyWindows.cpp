#include "catalogue/CatalogueKey.h"

#include <algorithm>
#include <climits>
#include <windows.h>

namespace disc {

namespace {

constexpr DWORD kKeyFlags = LCMAP_SORTKEY | NORM_IGNORECASE;

// LCMapStringA takes an int length, and its key is about four times the text: a line beyond
// that (no catalogue comes near) is ordered by its first part.
constexpr std::size_t kLongestKeyedLine = INT_MAX / 8;

} // namespace

void AppendCatalogueKey(std::string_view cp1251Line, std::string& key) {
    const std::size_t start = key.size();
    // An empty text is refused with an explicit length of 0; as a terminated string it has
    // the key Windows gives the empty text.
    const char* text = cp1251Line.empty() ? "" : cp1251Line.data();
    const int length =
        cp1251Line.empty() ? -1 : int(std::min(cp1251Line.size(), kLongestKeyedLine));
    int room = int(UsualMostCatalogueKeyBytes(std::size_t(std::max(length, 0))) + 1);
    key.resize(start + std::size_t(room));
    int written = ::LCMapStringA(LOCALE_USER_DEFAULT, kKeyFlags, text, length,
                                 reinterpret_cast<LPSTR>(key.data() + start), room);
    if (written == 0 && ::GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        room = ::LCMapStringA(LOCALE_USER_DEFAULT, kKeyFlags, text, length, nullptr, 0);
        key.resize(start + std::size_t(std::max(room, 0)));
        written = ::LCMapStringA(LOCALE_USER_DEFAULT, kKeyFlags, text, length,
                                 reinterpret_cast<LPSTR>(key.data() + start), room);
    }
    key.resize(start + std::size_t(std::max(written, 0)));
    // The key's terminating NUL is not part of it.
    if (key.size() > start && key.back() == '\0')
        key.pop_back();
}

} // namespace disc
