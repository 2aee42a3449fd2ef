#pragma once

#include "Finding.h"
#include "RecordCheck.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace disc::check {

// A picture file some item shows, with the first line that refers to it.
struct PictureUse {
    std::filesystem::path file;
    std::string windowsPath;
    Location where;
};

// What the items use of the disc's content.
struct ContentUse {
    std::vector<PictureUse> pictures;                 // each file once, in item order
    std::set<std::filesystem::path> reached;          // every existing path an item names
    std::vector<std::filesystem::path> openedFolders; // folders opened as a whole
};

// Checks each item's launch target, preview and enlarged picture (presence, letter case,
// staying on the disc) below `root`, the way the browser builds and resolves them.
ContentUse CheckItems(const std::filesystem::path& root, const std::vector<CheckedItem>& items,
                      Findings& findings);

} // namespace disc::check
