#pragma once

#include "checker/Finding.h"
#include "checker/PictureCheck.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace disc::check {

struct CheckOptions {
    unsigned threads = 0; // picture decoding threads; 0 for one per processor
    Progress progress;    // picture decoding progress; may be empty
    std::uint64_t pictureMemory = kPictureMemoryBytes; // for the decodes running at once
};

// Why the disc folder cannot be checked at all (missing, not a folder, not readable), or
// nothing when it can.
std::optional<std::string> DiscFolderProblem(const std::filesystem::path& discFolder);

// Checks the disc in `discFolder` the way the browser reads it and returns every finding, in a
// fixed order: by severity, then by kind, then as found (catalogue files, record lines, menu,
// items in the browser's order, pictures, names, unused folders).
// Reads only; nothing in the disc folder is written. Each folder is listed once.
Findings CheckDisc(const std::filesystem::path& discFolder, const CheckOptions& options = {});

} // namespace disc::check
