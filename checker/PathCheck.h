#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace disc::check {

// True when the Windows-style path climbs above the folder it starts from ("..\" past the
// top), judged from its text alone.
bool ClimbsAboveStart(std::string_view windowsPath);

// True when `resolved`, an existing path, lies outside `canonicalRoot` (a path without links)
// once links are followed.
bool LiesOutside(const std::filesystem::path& canonicalRoot, const std::filesystem::path& resolved);

// The first name on the way to `resolved` that the disc spells differently from the catalogue,
// so that only a case-blind match found it.
struct CaseDifference {
    std::filesystem::path onDisc;  // the path up to and including that name
    std::string catalogueSpelling; // UTF-8
    std::string discSpelling;
};
std::optional<CaseDifference> CaseOnlyDifference(const std::filesystem::path& root,
                                                 std::string_view windowsPath,
                                                 const std::filesystem::path& resolved);

// `path` below `root` as reported: relative, "/" between names, UTF-8 (bytes that are not
// UTF-8 are taken as Windows-1251, the way a disc written on Windows names them).
std::string ReportedPath(const std::filesystem::path& root, const std::filesystem::path& path);

// A name from the disc as UTF-8: kept when it is UTF-8, else taken as Windows-1251.
std::string AsUtf8(const std::string& name);

// A catalogue path as reported: its text in UTF-8, as written.
std::string ReportedWindowsPath(std::string_view windowsPath);

} // namespace disc::check
