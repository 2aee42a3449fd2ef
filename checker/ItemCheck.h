#pragma once

#include "checker/Finding.h"
#include "checker/RecordCheck.h"

#include <filesystem>
#include <string>
#include <unordered_set>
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
    std::vector<PictureUse> pictures; // each file once, in item order
    // Native path texts (lexically normal, no trailing separator): every existing path an item
    // names, with its folders, and the folders items open as a whole.
    std::unordered_set<std::string> reached;
    std::unordered_set<std::string> openedFolders;
};

// Checks each item's launch target, preview and enlarged picture (presence, letter case,
// staying on the disc) below `root`, the way the browser builds and resolves them.
ContentUse CheckItems(const std::filesystem::path& root, const std::vector<CheckedItem>& items,
                      Findings& findings);

} // namespace disc::check
