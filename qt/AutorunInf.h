#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace disc {

// A Windows disc names the program Windows starts from it in autorun.inf at its root:
//   [autorun]
//   open=[folder\]program.exe [arguments]

// The program the [autorun] section's "open=" names, in UTF-8: its path without the arguments,
// without the quotes when the path is quoted, and without a drive's letter before it ("C:").
// The file is read as Windows reads it: UTF-16 or UTF-8 where a byte-order mark says so,
// Windows-1251 otherwise. Nothing when the file has no [autorun] section, no "open=" in it, or
// names no program there. Section and key are matched without regard to letter case; the first
// of each counts, as Windows reads it.
std::optional<std::string> AutorunProgram(std::string_view fileBytes);

// AutorunProgram of the disc's autorun.inf, found in `disc` without regard to letter case.
// Nothing also when there is no such file, it is a folder or anything but a plain file, or it
// cannot be read. Only the start of the file is read (kAutorunInfReadLimit): a real one is a
// few hundred bytes, and an oversized one must not hold up the start from a slow disc.
std::optional<std::string> DiscAutorunProgram(const std::filesystem::path& disc);

inline constexpr std::size_t kAutorunInfReadLimit = 64 * 1024;

} // namespace disc
