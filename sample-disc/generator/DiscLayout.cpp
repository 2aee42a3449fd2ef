/*
 * Turns a section code into where its content lives on the disc, and Windows-style catalogue paths
 * into paths on this system. FoldersFor joins the row that SectionForCode and SectionRow give with
 * this file's shelf for the same code. LastName, NamesFile and DiskPath split paths only at
 * backslashes.
 */
#include "sample-disc/generator/DiscLayout.h"

#include "catalogue/SectionTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace disc::sample {

namespace {

// What each section holds; its folders come from the browser's own section table.
struct SectionShelf {
    char code;
    Shelf shelf;
};

// One row per section code, sized by kSectionCount; FoldersFor finds the row by a linear search on
// the code.
constexpr std::array<SectionShelf, kSectionCount> kShelves{{
    {'1', Shelf::Java},    {'2', Shelf::Java},    {'3', Shelf::Article}, {'4', Shelf::Midi},
    {'5', Shelf::Midi},    {'6', Shelf::Soft},    {'7', Shelf::Article}, {'8', Shelf::Soft},
    {'9', Shelf::Article}, {'A', Shelf::Soft},    {'B', Shelf::Article}, {'C', Shelf::Manual},
    {'D', Shelf::Article}, {'E', Shelf::Soft},    {'F', Shelf::Article}, {'G', Shelf::Soft},
    {'H', Shelf::Soft},    {'I', Shelf::Article}, {'K', Shelf::Soft},
}};

} // namespace

SectionFolders FoldersFor(char code) {
    // The one char is viewed in place as a one-character string, so code 'A' looks up "A".
    const auto section = SectionForCode(std::string_view(&code, 1));
    if (!section)
        throw std::invalid_argument(std::string("unknown section code ") + code);
    const SectionInfo& row = SectionRow(*section);
    const auto shelf = std::find_if(kShelves.begin(), kShelves.end(),
                                    [code](const SectionShelf& s) { return s.code == code; });
    return {code, row.contentPrefix, row.previewFileName, row.enlargedPrefix, shelf->shelf};
}

std::string_view LastName(std::string_view windowsPath) {
    const size_t slash = windowsPath.find_last_of('\\');
    // ".\Data\Soft\Chess" gives "Chess"; a path with no backslash is its own last name.
    return slash == std::string_view::npos ? windowsPath : windowsPath.substr(slash + 1);
}

bool NamesFile(std::string_view windowsFragment) {
    // Any dot in the last name counts: "Soft\foto.jpg" names a file, "Soft\Chess" a folder.
    return LastName(windowsFragment).find('.') != std::string_view::npos;
}

std::filesystem::path DiskPath(const std::filesystem::path& root, std::string_view windowsPath) {
    std::filesystem::path path = root;
    size_t start = 0;
    // Looping while start <= size also handles the name after the last backslash, where find gives
    // npos and min clamps end to the size; ".\Data\Soft" yields ".", "Data" and "Soft", giving
    // root/Data/Soft.
    while (start <= windowsPath.size()) {
        const size_t end = std::min(windowsPath.find('\\', start), windowsPath.size());
        const std::string_view name = windowsPath.substr(start, end - start);
        // Dropping empty names and "." ignores leading, doubled and trailing backslashes and the
        // current-folder mark.
        if (!name.empty() && name != ".")
            path /= std::string(name);
        start = end + 1;
    }
    return path;
}

} // namespace disc::sample
