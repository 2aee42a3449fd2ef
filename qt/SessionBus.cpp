/*
 * Decides whether a D-Bus session bus is there to join. When none is, it points the bus address
 * variable at an address that names no bus, and remembers enough to give child processes the
 * variable back as the user had it.
 */
#include "qt/SessionBus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace disc {

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// A transport D-Bus's library does not know: it fails at once, starting nothing.
constexpr const char* kNoBusAddress = "disabled:";

bool setHere = false;
bool userHadEmpty = false; // set, but to nothing

} // namespace

bool SessionBusToJoin(std::string_view address, std::string_view runtimeFolder, uid_t uid) {
    if (!address.empty())
        return true;
    if (runtimeFolder.empty())
        return false;
    const std::string socket = std::string(runtimeFolder) + "/bus";
    struct stat status;
    // The file must exist, be a socket and belong to `uid`; a missing file, or one owned by
    // another user, counts as no bus.
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == uid;
}

void StartNoSessionBus() {
    const char* address = std::getenv(kAddressVariable);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (SessionBusToJoin(address ? address : "", runtime ? runtime : "", ::getuid()))
        return;
    // A non-null address here was empty, since any non-empty one returned above;
    // HandBackSessionBus restores empty and unset differently.
    userHadEmpty = address != nullptr;
    // If setenv fails, setHere stays false and HandBackSessionBus leaves the child's environment
    // alone.
    setHere = ::setenv(kAddressVariable, kNoBusAddress, 1) == 0;
}

void HandBackSessionBus(QProcessEnvironment& environment) {
    if (!setHere)
        return;
    const QString name = QString::fromLatin1(kAddressVariable);
    if (userHadEmpty)
        environment.insert(name, QString());
    else
        environment.remove(name);
}

} // namespace disc
