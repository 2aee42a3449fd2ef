#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace disc {

// Whether a path names the dynamic loader ("/lib64/ld-linux-x86-64.so.2", "ld.so", ...). A
// program started as "ld.so PROGRAM" (a disc without execute bits) runs as the loader's image.
bool IsDynamicLoader(std::string_view path);

// The program's own path: the running image, unless that is the dynamic loader, in which case
// the loader has put the program's path into argv[0].
std::string ProgramPath(std::string_view runningImage, std::string_view argv0);

// The platform to ask for: X11 whenever an X display is there and nothing was chosen, so the
// window can place itself also in a Wayland session (through XWayland), with Wayland as the
// fallback there. A platform the user chose is asked for first, with X11 after it where an X
// display is there: the disc's program carries the X11 plugin alone, and a choice it cannot
// follow (QT_QPA_PLATFORM=wayland) must not keep it from starting. Nothing when the choice
// already names X11 or there is no X display.
std::optional<std::string> PreferredPlatform(std::string_view chosenPlatform,
                                             std::string_view xDisplay,
                                             std::string_view waylandDisplay);

} // namespace disc
