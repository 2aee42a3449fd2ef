#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace disc {

class DiscFolders;

// Turns a Windows-style relative path from the catalogue (".\Data\Soft\Chess\foto.jpg",
// Windows-1251 bytes) into a path on this system below `root`: "\" and "/" separate names,
// empty and "." names are skipped, ".." takes back the name before it as Windows does (and
// above the root climbs beside and above it, up to the root of the file system the disc is on,
// as Windows stops at a drive's root). A trailing separator is kept. Safe to call from several
// threads.
//
// On Linux each name is matched without regard to letter case (Cyrillic too) when the exact
// name is absent, and then without its trailing dots and spaces, which Windows drops; a name
// stored on disc in Windows-1251 bytes is matched as well and kept as those bytes. Names that match
// nothing are kept as written (in UTF-8), so the result may name a file that does not exist. Folder
// listings are remembered in `folders` (the shared ones when not given). On Windows the names are
// only converted from Windows-1251: the system matches letter case itself.
std::filesystem::path ResolveDiscPath(const std::filesystem::path& root,
                                      std::string_view windowsPath);
#ifndef _WIN32
std::filesystem::path ResolveDiscPath(DiscFolders& folders, const std::filesystem::path& root,
                                      std::string_view windowsPath);
#endif

// False for a path with a NUL byte in it: the system's calls would read it only up to there,
// so it names no file. Nothing is loaded or opened for it.
bool CanNameAFile(std::string_view windowsPath);

// The resolved path when a regular file (not a folder) is there; resolving once and handing
// the result on spares the walk through the folders a second time.
std::optional<std::filesystem::path> FindDiscFile(const std::filesystem::path& root,
                                                  std::string_view windowsPath);

// True when a regular file (not a folder) exists at the resolved path.
bool DiscFileExists(const std::filesystem::path& root, std::string_view windowsPath);

} // namespace disc
