#pragma once

#include "catalogue/TextFile.h"
#include "checker/Finding.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace disc::check {

// A record file's place among the record lines.
struct RecordFile {
    std::string name;      // as reported ("DB/dbsoft.mob")
    std::size_t firstLine; // its first line's index in the record lines
};

// The eight catalogue files read with the browser's own reader, so that the record lines are
// exactly the lines the browser sorts; each line's file and line number follow from its index.
struct CatalogueText {
    TextLines recordLines;               // files 1 to 5 in reading order
    std::vector<RecordFile> recordFiles; // the five, in that order
    std::vector<std::string> menuLines;  // the menu file, line n at index n - 1
    bool menuRead = false;               // false when the menu file could not be read
    bool complete = true;                // false when any file could not be read

    // Where record line `line` (an index into recordLines) stands.
    Location Where(std::size_t line) const;
};

// The name a catalogue file is reported under: its Windows path without ".\" and with "/".
std::string ReportedName(const char* windowsPath);

// Reads the catalogue below `root`. A file that cannot be read gives a finding with the
// browser's own message and reads as empty; what the reader silently drops or misreads in the
// files it reads is reported (UTF-8 text, Ctrl+Z, lone CR).
CatalogueText ReadCatalogueText(const std::filesystem::path& root, Findings& findings);

} // namespace disc::check
