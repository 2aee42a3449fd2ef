#pragma once

#include "catalogue/TextFile.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace disc {

// The catalogue's order applied to record lines: the numbers of the lines in sorted order,
// equal lines dropped (the one read first stays).
//
// Sort keys are about three times longer than their lines, so they are not all held at once:
// runs of lines whose keys fit in `keyBudget` bytes are sorted on their own, and the runs
// then merged. Each line keeps the first 16 bytes of its key beside its number (24 bytes a
// line), which decide most comparisons; the merge keys a line again only where those tie.
// A catalogue whose keys fit in the budget is sorted in one run.
//
// `dropped`, when given, is told of each line left out and the line that stays in its place
// (the one read first of those equal to it), in no particular order.
using DroppedLine = std::function<void(std::size_t dropped, std::size_t kept)>;
std::vector<std::size_t> SortedDistinctLines(const TextLines& lines, std::size_t keyBudget,
                                             const DroppedLine& dropped = {});

// The budget LoadCatalogue uses: as many key bytes as the text has, and never less than a
// few megabytes, so that an ordinary catalogue is sorted in one run.
std::size_t KeyBudgetFor(const TextLines& lines);

} // namespace disc
