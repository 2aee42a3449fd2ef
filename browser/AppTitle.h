#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace disc {

// Lowers letters as the system does.
using LowerCase = std::function<std::u16string(std::u16string_view)>;

// The application title from the executable's path: the file name (after the last "\" or
// "/") up to its first ".", its first character as it stands and the rest lowered by `lower`
// ("D:\SETUP.EXE" -> "Setup", "Start.Menu.exe" -> "Start").
std::u16string AppTitleFromPath(std::u16string_view executablePath, const LowerCase& lower);

} // namespace disc
