#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace disc::sample {

// catalogue.txt holds the disc's catalogue texts in UTF-8, under headers:
//   "=== records FILE": record lines as the file holds them, in the publisher's order
//     (code@Name@PathFragment@Description[@more fields]), each followed by what is made for
//     it, one setting a line, indented by two spaces (the fields of DiscItem below);
//   "=== menu FILE": one line per main menu entry, its caption and sub-items split by "|";
//   "=== text FILE": the file's lines as they stand (blank lines before a header are not).
// Lines starting with "#" before the first header are comments.
struct DiscItem {
    std::string line; // as the record file holds it
    char code = 0;
    std::string name;
    std::string fragment; // a folder, or a file when it has an extension
    std::string description;
    std::string melody;                  // "tune: NOTES", Melody.h notation
    std::vector<std::string> paragraphs; // "paragraph: TEXT", an article's after the description
    int previewWidth = 0;                // "preview size: WxH"; else one of the usual sizes
    int previewHeight = 0;
    bool noPreview = false;          // "no preview"
    bool noEnlarged = false;         // "no enlarged picture"
    bool greyPreview = false;        // "greyscale preview"
    bool progressivePreview = false; // "progressive preview"
    // "folder on disk: NAME", "preview on disk: NAME": the name on disk in other letter case.
    std::string folderOnDisk;
    std::string previewFileOnDisk;
    // "repeated in: FILE": the line again at the end of FILE, its path fragment in lower case.
    std::string repeatedIn;
};

struct RecordFile {
    std::string name;
    std::vector<DiscItem> items;
};

struct CatalogueSource {
    std::vector<RecordFile> recordFiles;
    std::vector<std::pair<std::string, std::vector<std::string>>> textFiles; // name, lines
};

// Reads catalogue.txt. Throws std::runtime_error naming the line at fault.
CatalogueSource ReadCatalogueSource(const std::filesystem::path& file);

} // namespace disc::sample
