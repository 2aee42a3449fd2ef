#pragma once

#include <QString>

namespace disc {

// A program folder made to travel on a disc holds, beside the executable, "plugins/" (the Qt
// platform plugin) and "fonts/" (the window's font). Both are used when present; a program
// run from its build tree has neither and uses the system's.

// Points Qt's plugin search at the folder's own plugins, before the application is made.
// qt.conf does so too, but is not read when the program runs through the dynamic loader.
void UseBundledPlugins(const QString& programFolder);

// Adds the folder's fonts to the application by file name, so only their headers are read now.
// Returns how many were added (a damaged file is passed over).
int LoadBundledFonts(const QString& programFolder);

} // namespace disc
