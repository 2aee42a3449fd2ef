#pragma once

#include <string>
#include <string_view>

namespace disc {

// The application title from the executable's path: the file name up to its first ".", its
// first character as it stands and the rest in lower case ("SETUP.EXE" -> "Setup",
// "ДИСК.EXE" -> "Диск"). The name is read as UTF-8, or as Windows-1251 when it is not valid
// UTF-8; the title is UTF-8.
std::string AppTitleFromExecutable(std::string_view executablePath);

} // namespace disc
