#pragma once

#include "catalogue/WordSortTable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace disc {

// The catalogue's order: Windows' case-insensitive "word sort" of Windows-1251 text under the
// Russian locale, as CompareStringA with NORM_IGNORECASE answers it.
//  - letters and digits count first, then accents (е before ё); case is ignored;
//  - symbols sort before digits, digits before Latin, Latin before Cyrillic;
//  - hyphens, apostrophes, dashes and control bytes only break ties between otherwise equal
//    texts, and NUL and the soft hyphen are ignored.
//
// Texts compare by their sort keys, which are Windows' own keys (LCMapStringA with
// LCMAP_SORTKEY | NORM_IGNORECASE): equal keys mean equal texts. Comparing keys byte by byte
// is a total preorder, so sorting by key with a stable sort and dropping equal neighbours
// gives the same list as inserting lines one by one by bisection, skipping a line equal to
// one already there.
class WordSort {
  public:
    WordSort() : WordSort(wordsort::CatalogueTable()) {}
    // Orders by `table` instead.
    explicit WordSort(const wordsort::Table& table) : table_(table) {}

    // A byte string whose byte order is the text's place in the order.
    std::string SortKey(std::string_view cp1251Text) const;
    // The same key, appended to `key`.
    void AppendSortKey(std::string_view cp1251Text, std::string& key) const;
    // The most AppendSortKey adds to its buffer, also on the way: a key takes 3 bytes for a
    // letter, 4 for a mark, and 4 more in all.
    static constexpr std::size_t MostKeyBytes(std::size_t textBytes) { return 4 * textBytes + 4; }

    // <0, 0 or >0, as the texts compare.
    int Compare(std::string_view a, std::string_view b) const;

  private:
    const wordsort::Table& table_;
};

} // namespace disc
