/*
 * Finds the program's own path when it runs as the dynamic loader's image, and builds the Qt
 * platform list to ask for, so that X11 is tried wherever an X display exists.
 */
#include "qt/ProgramLocation.h"

namespace disc {

bool IsDynamicLoader(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // "ld-linux-x86-64.so.2", "ld-linux-aarch64.so.1", "ld-2.31.so", "ld.so", "ld64.so.2"
    const bool loaderName =
        name.starts_with("ld-") || name.starts_with("ld.") || name.starts_with("ld64.");
    // The name must also contain ".so": "ld-2.31.so" and "ld.so" pass, while a program named
    // "ld-tool" does not.
    return loaderName && name.find(".so") != std::string_view::npos;
}

std::string ProgramPath(std::string_view runningImage, std::string_view argv0) {
    if (IsDynamicLoader(runningImage) && !argv0.empty())
        return std::string(argv0);
    return std::string(runningImage);
}

std::optional<std::string> PreferredPlatform(std::string_view chosenPlatform,
                                             std::string_view xDisplay,
                                             std::string_view waylandDisplay) {
    if (xDisplay.empty())
        return std::nullopt;
    if (chosenPlatform.empty())
        return waylandDisplay.empty() ? "xcb" : "xcb;wayland";
    // Qt tries a list's platforms in turn; each may carry options after a colon.
    for (size_t start = 0; start <= chosenPlatform.size();) {
        size_t end = chosenPlatform.find(';', start);
        if (end == std::string_view::npos)
            end = chosenPlatform.size();
        const std::string_view entry = chosenPlatform.substr(start, end - start);
        // Only the part before a colon is compared, so "xcb:option" counts as X11, while an empty
        // entry from ";;" does not.
        if (entry.substr(0, entry.find(':')) == "xcb")
            return std::nullopt;
        // A trailing ";" yields one last empty entry before start passes the size and the loop
        // ends.
        start = end + 1;
    }
    // Example: "wayland" becomes "wayland;xcb".
    return std::string(chosenPlatform) + ";xcb";
}

} // namespace disc
