#pragma once

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <cerrno>
#endif

namespace disc {

// Error codes of the system's file interface, as RegularFile reports them: errno values on
// Linux, Win32 error codes (GetLastError) on Windows.
namespace system_error {
#ifdef _WIN32
// Windows refuses to open a folder as a file: ERROR_ACCESS_DENIED.
inline constexpr int kIsAFolder = 5;
// ERROR_INVALID_FUNCTION, for a device or pipe where a file was expected.
inline constexpr int kNotAFile = 1;
#else
inline constexpr int kIsAFolder = EISDIR;
inline constexpr int kNotAFile = EINVAL;
#endif
} // namespace system_error

// The system's description of an error code, in UTF-8, without trailing blanks and full stops.
std::string SystemErrorText(int err);
// The description as the system gives it.
std::string SystemMessage(int err);

// The path as UTF-8 text for messages (on Linux its bytes as they are).
std::string PathText(const std::filesystem::path& path);

} // namespace disc
