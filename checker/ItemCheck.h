#pragma once

#include "checker/CatalogueRead.h"
#include "checker/Finding.h"
#include "checker/RecordCheck.h"

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace disc {
class DiscFolders;
}

namespace disc::check {

class DiscTree;

// A picture file some item shows, with the first line that refers to it.
struct PictureUse {
    std::filesystem::path file;
    std::string windowsPath;
    Location where;
};

// What the items use of the disc's content.
struct ContentUse {
    std::vector<PictureUse> pictures; // each file once, in item order
    // Native path texts (lexically normal, no trailing separator): every folder on the way to
    // an existing path an item names, and the folders items open as a whole.
    std::unordered_set<std::string> reached;
    std::unordered_set<std::string> openedFolders;
};

// Checks each item's launch target, preview and enlarged picture (presence, letter case,
// staying on the disc) below the tree's root, the way the browser builds and resolves them
// (through `folders`); whether they are there is read from `tree`.
ContentUse CheckItems(DiscTree& tree, DiscFolders& folders, const CatalogueText& text,
                      const CheckedCatalogue& checked, Findings& findings);

} // namespace disc::check
