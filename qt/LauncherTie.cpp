/*
 * Ties the browser's life to its launcher: the id from the environment is parsed, the variable
 * removed, and SIGTERM requested for when the parent dies.
 */
#include "qt/LauncherTie.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace disc {

namespace {

constexpr const char* kLauncherVariable = "DISC_LAUNCHER_PID";

} // namespace

std::optional<pid_t> LauncherProcessIdFrom(std::string_view text) {
    pid_t pid = 0;
    const char* const end = text.data() + text.size();
    // A leading digit is required because from_chars accepts a minus sign for signed types.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [last, error] = std::from_chars(text.data(), end, pid);
    // Trailing text, a value too large for pid_t, or zero means there is no launcher.
    if (error != std::errc() || last != end || pid <= 0)
        return std::nullopt;
    return pid;
}

bool EndWithLauncher() {
    const char* const value = std::getenv(kLauncherVariable);
    if (!value)
        return true;
    const std::optional<pid_t> launcher = LauncherProcessIdFrom(value);
    unsetenv(kLauncherVariable);
    if (!launcher)
        return true;
    // Asked for first and checked after: a launcher that ended in between is seen either way.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    return getppid() == *launcher;
}

} // namespace disc
