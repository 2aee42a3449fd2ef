#pragma once

#include <string>

namespace disc::win32 {

// The application title from this program's file name (the rule in browser/AppTitle.h, letters
// lowered as Windows lowers them): "AUTORUN.EXE" is titled "Autorun", "autorun.exe" "autorun".
std::wstring ProgramTitle();

} // namespace disc::win32
