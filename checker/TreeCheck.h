#pragma once

#include "checker/Finding.h"
#include "checker/ItemCheck.h"

#include <string>
#include <string_view>

namespace disc {
class DiscFolders;
}

namespace disc::check {

class DiscTree;

// The longest name Joliet records, in UTF-16 units.
constexpr int kJolietNameLength = 64;

// Checks every name in the disc folder against what a disc image holds as written: length,
// characters Windows forbids, names in one folder that differ only in letter case. A folder
// that cannot be listed is reported, as what it holds goes unchecked.
void CheckNames(DiscTree& tree, Findings& findings);

// Reports the folders under Data/ that no item reaches (nor the picture and video folders the
// menus open): one note with their count and the first few.
void CheckUnusedFolders(DiscTree& tree, DiscFolders& folders, const ContentUse& use,
                        Findings& findings);

// What is wrong with one name for a disc image, or "" when nothing is.
std::string ForbiddenCharacters(std::string_view utf8Name);

} // namespace disc::check
