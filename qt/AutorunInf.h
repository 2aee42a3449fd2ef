#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace disc {

// A Windows disc names the program Windows starts from it in autorun.inf at its root:
//   [autorun]
//   open=[folder\]program.exe [arguments]

// The program the [autorun] section's "open=" names: its path without the arguments, and
// without the quotes when the path is quoted. The bytes are the file's own (Windows-1251 or
// UTF-8); a UTF-16 file's are given as UTF-8. Nothing when the file has no [autorun] section,
// no "open=" in it, or names no program there. Section and key are matched without regard to
// letter case; the first of each counts, as Windows reads it.
std::optional<std::string> AutorunProgram(std::string_view fileBytes);

// AutorunProgram of the disc's autorun.inf, found in `disc` without regard to letter case.
// Nothing also when there is no such file, it is a folder or anything but a plain file, or it
// cannot be read. Only the start of the file is read (kAutorunInfReadLimit): a real one is a
// few hundred bytes, and an oversized one must not hold up the start from a slow disc.
std::optional<std::string> DiscAutorunProgram(const std::filesystem::path& disc);

inline constexpr std::size_t kAutorunInfReadLimit = 64 * 1024;

} // namespace disc
