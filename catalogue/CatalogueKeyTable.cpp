/*
 * Composes each line's catalogue sort key off Windows from one shared WordSort, appending it to
 * the caller's buffer.
 */
#include "catalogue/CatalogueKey.h"

#include "catalogue/WordSort.h"

namespace disc {

// Callers reserve by UsualMostCatalogueKeyBytes, so it must equal WordSort's own bound on key
// length.
static_assert(UsualMostCatalogueKeyBytes(100) == WordSort::MostKeyBytes(100));

void AppendCatalogueKey(std::string_view cp1251Line, std::string& key) {
    // Constructed on the first call and reused by every later one.
    static const WordSort sort;
    sort.AppendSortKey(cp1251Line, key);
}

} // namespace disc
