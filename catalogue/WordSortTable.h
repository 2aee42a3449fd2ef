#pragma once

#include <array>
#include <cstdint>

// What each Windows-1251 byte contributes to a sort key, taken at build time from the key
// Windows gives the text of that byte alone (data/wordsort-byte-keys.txt, turned into code by
// make_wordsort_table.cpp). A byte is a letter, digit or symbol (a primary weight and an
// accent weight), a mark that only breaks ties (a special weight: hyphen, apostrophe, dashes,
// control bytes), or nothing at all (NUL, soft hyphen).
namespace disc::wordsort {

// The accent weight of a character without accent: the lowest, and left off the key's end.
inline constexpr std::uint8_t kPlainAccent = 0x02;

struct ByteWeights {
    std::uint16_t primary; // 0: none
    std::uint8_t accent;   // kPlainAccent when the byte has no accent or no primary weight
    std::uint16_t special; // 0: none
};

using Table = std::array<ByteWeights, 256>;

// The table generated at build time, by byte value.
const Table& CatalogueTable();

} // namespace disc::wordsort
