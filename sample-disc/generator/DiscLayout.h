#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace disc::sample {

// What kind of content a section holds, which decides what goes into an item's folder.
enum class Shelf { Java, Midi, Manual, Soft, Article };

// Where a section's content lives on the disc, as the browser expects it.
struct SectionFolders {
    char code;
    std::string_view contentPrefix;  // launch and preview paths start here
    std::string_view previewFile;    // appended to the item's folder
    std::string_view enlargedPrefix; // the enlarged picture's folder starts here
    Shelf shelf;
};

// The row for a section code. Throws std::invalid_argument for an unknown code.
SectionFolders FoldersFor(char code);

// True when the last name of a Windows-style fragment has an extension, i.e. it names a file.
bool NamesFile(std::string_view windowsFragment);

// The last name of a Windows-style path.
std::string_view LastName(std::string_view windowsPath);

// ".\Data\Soft\Chess\foto.jpg" below `root` on this system.
std::filesystem::path DiskPath(const std::filesystem::path& root, std::string_view windowsPath);

} // namespace disc::sample
