#pragma once

#include <optional>
#include <string_view>
#include <sys/types.h>

namespace disc {

// The disc's launcher, when it runs the browser from a folder unpacked for this start alone,
// waits for the browser to end and then removes the folder. It names itself in the browser's
// environment (DISC_LAUNCHER_PID) so that the browser ends with it: a launcher killed outright
// must not leave a browser running from a folder that nobody will remove.

// The launcher's process id in the variable's text: a positive decimal number, nothing else.
std::optional<pid_t> LauncherProcessIdFrom(std::string_view text);

// Takes the variable out of the environment (nothing the browser opens sees it) and, when it
// names a launcher, has the system end the browser (SIGTERM) when the launcher ends. False when
// that launcher has ended already: the browser is to end at once.
bool EndWithLauncher();

} // namespace disc
