#pragma once

#include "WordSort.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace disc {

// The catalogue's list of `lines`: the order of inserting them one by one by bisection, a
// line equal to one already there being dropped, so that of equal lines the earliest stays.
// Returns the indexes of the lines kept, in that order.
//
// Done as a sort of the lines' keys, ties broken by reading order, then dropping equal
// neighbours: the same list, since comparing keys byte by byte is a total preorder.
std::vector<std::size_t> SortLinesDroppingEqual(std::span<const std::string> lines,
                                                const WordSort& order = WordSort());

} // namespace disc
