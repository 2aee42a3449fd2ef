#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace disc {

// The application title from the executable's path: the file name up to its first ".", its
// first character as it stands and the rest in lower case ("SETUP.EXE" -> "Setup",
// "ДИСК.EXE" -> "Диск"). The name is read as UTF-8, or as Windows-1251 when it is not valid
// UTF-8; the title is UTF-8.
std::string AppTitleFromExecutable(std::string_view executablePath);

// The title of the program installed on this system, started on a Windows disc: the title the
// disc's own program has there, from the program its autorun.inf starts (AutorunInf.h); the
// installed program's own title where the disc names none or its name gives no title.
std::string AppTitleForDisc(const std::filesystem::path& disc, std::string_view executablePath);

} // namespace disc
