#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace disc {

constexpr int kSectionCount = 19;

// One row of the fixed section table: where a section's content lives on the disc.
struct SectionInfo {
    int section;                      // 1 to 19
    std::string_view code;            // the record line's first field
    std::string_view contentPrefix;   // folder of the content; preview and launch paths
    std::string_view previewFileName; // appended to the preview path
    std::string_view enlargedPrefix;  // folder of the enlarged picture
};

std::span<const SectionInfo> SectionTable();

// The section row for section 1 to 19.
const SectionInfo& SectionRow(int section);

// The section whose code is exactly `field` (case-sensitive, whole field), if any.
std::optional<int> SectionForCode(std::string_view field);

// Paths of an item, plain concatenations of the section's prefixes and the item's path
// fragment; nothing is inserted or removed.
std::string BuildPreviewPath(int section, std::string_view pathFragment);
std::string BuildEnlargedPath(int section, std::string_view pathFragment);
std::string BuildLaunchPath(int section, std::string_view pathFragment);

// The disc's picture and video folders, opened by the folder sub-items.
constexpr std::string_view kPicturesFolder = ".\\Data\\Pictures\\";
constexpr std::string_view kVideoFolder = ".\\Data\\Video\\";

} // namespace disc
