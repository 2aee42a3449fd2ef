#pragma once

#include "checker/Finding.h"

#include <filesystem>
#include <string>
#include <vector>

namespace disc::check {

// One line of a catalogue file with where it stands.
struct SourceLine {
    Location where;
    std::string text; // Windows-1251 bytes, as the browser's reader gives them
};

// The eight catalogue files read as the browser reads them, each line keeping its file and
// line number so that findings can point at it.
struct CatalogueText {
    std::vector<SourceLine> recordLines; // files 1 to 5 in reading order
    std::vector<std::string> menuLines;  // the menu file, line n at index n - 1
    bool complete = true;                // false when a file could not be read
};

// The name a catalogue file is reported under: its Windows path without ".\" and with "/".
std::string ReportedName(const char* windowsPath);

// Reads the catalogue below `root`. A file that cannot be read gives a finding with the
// browser's own message and reads as empty; the text of every file read is looked at for what
// the reader silently drops or misreads (UTF-8, Ctrl+Z, lone CR).
CatalogueText ReadCatalogueText(const std::filesystem::path& root, Findings& findings);

// The text checks on one file's bytes, reported against `file`.
void CheckTextBytes(std::string_view bytes, const std::string& file, Findings& findings);

} // namespace disc::check
