/*
 * Rejects catalogue paths that cannot name a file, and looks for a regular file at the resolved
 * location.
 */
#include "files/DiscPath.h"

namespace disc {

bool CanNameAFile(std::string_view windowsPath) {
    return windowsPath.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> FindDiscFile(const std::filesystem::path& root,
                                                  std::string_view windowsPath) {
    if (!CanNameAFile(windowsPath))
        return std::nullopt;
    std::filesystem::path file = ResolveDiscPath(root, windowsPath);
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path give nullopt instead of throwing.
    // The check follows links, so a link to a regular file counts as one.
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    return file;
}

bool DiscFileExists(const std::filesystem::path& root, std::string_view windowsPath) {
    return FindDiscFile(root, windowsPath).has_value();
}

} // namespace disc
