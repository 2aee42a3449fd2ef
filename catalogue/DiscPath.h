#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace disc {

// Turns a Windows-style relative path from the catalogue (".\Data\Soft\Chess\foto.jpg",
// Windows-1251 bytes) into a path on this system below `root`: "\" and "/" separate names,
// empty and "." names are skipped, and each name is matched without regard to letter case
// (Cyrillic too) when the exact name is absent. Names that match nothing are kept as written,
// so the result may name a file that does not exist. A trailing separator is kept.
std::filesystem::path ResolveDiscPath(const std::filesystem::path& root,
                                      std::string_view windowsPath);

// The resolved path when a regular file (not a folder) is there; resolving once and handing
// the result on spares the walk through the folders a second time.
std::optional<std::filesystem::path> FindDiscFile(const std::filesystem::path& root,
                                                  std::string_view windowsPath);

// True when a regular file (not a folder) exists at the resolved path.
bool DiscFileExists(const std::filesystem::path& root, std::string_view windowsPath);

} // namespace disc
