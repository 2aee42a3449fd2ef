#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace disc {

// The environment for a program the browser starts through the desktop's "open" action: the
// browser's own, without what points a Qt program or the dynamic loader at the browser's
// bundled libraries and plugins, or fixes its platform. Another program given those would
// load the disc's Qt instead of its own, or fail to start.
QProcessEnvironment EnvironmentForOpenedPrograms(QProcessEnvironment environment);

// Starts the desktop's opener (xdg-open, found on PATH) for one URL, detached, in that
// environment. The URL is one argument; no shell is involved. False when it could not start.
bool StartDesktopOpener(const QString& url);

} // namespace disc
