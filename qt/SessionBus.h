#pragma once

#include <QProcessEnvironment>
#include <string_view>
#include <sys/types.h>

namespace disc {

// Where a desktop session runs, its D-Bus session bus is named in DBUS_SESSION_BUS_ADDRESS or
// listens at $XDG_RUNTIME_DIR/bus, and the browser joins it (screen readers reach the window
// through it). Where neither is there (a bare X display, a remote one), D-Bus's library would
// start a bus for the browser through X11 (where D-Bus's X11 launcher is installed), which
// runs on after the browser has ended: nothing of the program may.

// Whether a session bus is there to join: the address given, or the socket `bus` of the
// user's runtime folder, owned by the user (`uid`), as D-Bus's library looks for it.
bool SessionBusToJoin(std::string_view address, std::string_view runtimeFolder, uid_t uid);

// Where there is no session bus to join, keeps the program from starting one: D-Bus's library
// is given an address that names no bus.
void StartNoSessionBus();

// The session bus's variable in `environment` as the user had it before StartNoSessionBus,
// for the programs the browser opens (StartDesktopOpener).
void HandBackSessionBus(QProcessEnvironment& environment);

} // namespace disc
