#pragma once

#include <QFont>

namespace disc {

// The window's sans-serif face at a pixel size: Liberation Sans where installed (it has
// Cyrillic and classic proportions), otherwise the system's sans-serif.
QFont WindowFont(int pixelSize, bool bold = false, bool underline = false);

} // namespace disc
