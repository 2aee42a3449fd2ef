#pragma once

#include "catalogue/SectionTable.h"
#include "checker/Finding.h"

#include <array>
#include <string>
#include <vector>

namespace disc::check {

// Items per section, section s at index s - 1.
using SectionSizes = std::array<int, kSectionCount>;

// Checks the menu file against the browser's menu tables: sections with items that no visible
// menu entry or sub-item leads to, empty captions of sub-items that lead to such sections, lines
// the browser never shows, and more lines than older disc browsers read.
void CheckMenu(const std::vector<std::string>& menuLines, const SectionSizes& sizes,
               Findings& findings);

// Sections that some sub-item shows in the normal layout, where the preview and its enlarged
// picture can be seen; a section only ever shown wide shows no pictures.
bool SectionShowsPictures(int section);

} // namespace disc::check
