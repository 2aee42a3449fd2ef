#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace disc {

// The key a catalogue line is ordered by: a byte string whose byte order is Windows'
// CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE) order, and whose equality is that
// function's "equal". On Windows it is the system's own key, LCMapStringA(LOCALE_USER_DEFAULT,
// LCMAP_SORTKEY | NORM_IGNORECASE), so the catalogue follows the user's locale as the system
// sorts it; elsewhere it is composed from the keys recorded from Russian Windows (WordSort.h).
// Appended to `key`.
void AppendCatalogueKey(std::string_view cp1251Line, std::string& key);

// What a key usually takes at most, for reserving room: 3 bytes a letter, 4 a mark and 4
// more. (A locale whose letters expand into several may take more on Windows; the key then
// grows its buffer.)
constexpr std::size_t UsualMostCatalogueKeyBytes(std::size_t lineBytes) {
    return 4 * lineBytes + 4;
}

} // namespace disc
