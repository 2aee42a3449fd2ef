#pragma once

#include <cstdint>
#include <span>

// The catalogue order as a table over Windows-1251 bytes, built at build time from ICU's
// collation of WordSortRules.h (make_wordsort_table.cpp), which checks there that the table
// orders texts exactly as that collation does. A text collates as the elements of its bytes in
// turn, except that a listed pair of bytes (a contraction, or a character that collates
// differently after a certain other) gives the pair's elements in place of its bytes' own.
namespace disc::wordsort {

// A collation element: its weights at the first two levels, 0 where it has none.
struct Element {
    std::uint32_t primary;
    std::uint16_t secondary;
};

// A run of kElements.
struct Elements {
    std::uint16_t first;
    std::uint16_t count;
};

struct Contraction {
    std::uint8_t lead;
    std::uint8_t next;
    Elements elements;
};

struct Table {
    std::span<const Element> elements;
    std::span<const Elements, 256> bytes; // by byte value
    std::span<const Contraction> contractions;
};

// The table generated at build time.
const Table& CatalogueTable();

} // namespace disc::wordsort
