#pragma once

#include <QString>

namespace disc {

// Programs the browser opens get the environment the browser was given, as it was: the user's
// own LD_LIBRARY_PATH, QT_PLUGIN_PATH or QT_QPA_PLATFORM included. Nothing in it points them at
// the browser's bundled libraries: the launcher gives those to the dynamic loader for the
// browser's process alone, and what the launcher and the browser set for the browser alone is
// taken out again before anything is opened (ProgramStart: the launcher's process id, the
// platform the browser chose for itself, the address that keeps it off a session bus where
// there is none).

// Starts the desktop's opener (xdg-open, found on PATH) for one URL, detached, in that
// environment. The URL is one argument; no shell is involved. False when it could not start.
bool StartDesktopOpener(const QString& url);

} // namespace disc
