#pragma once

#include <QFont>

namespace disc::artwork::detail {

// The artwork's font family. The build paints the artwork in it or not at all (Debian's
// package: fonts-liberation2); the disc carries its files.
inline constexpr const char* kArtworkFamily = "Liberation Sans";
inline constexpr const char* kArtworkFontPackage = "fonts-liberation2";

// Liberation Sans at `pixelSize`, falling back to another sans family when it is absent.
QFont artworkFont(int pixelSize, bool bold);

} // namespace disc::artwork::detail
