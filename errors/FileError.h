#pragma once

#include "errors/Failure.h"
// The system's error codes and their texts (SystemErrorText), which these codes come from.
#include "errors/SystemErrorText.h"

#include <filesystem>

namespace disc {

// File error codes of the disc's native file interface, which the messages are keyed on.
namespace file_error {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadFault = 30;
} // namespace file_error

// The text shown for a file error code ("File not found", "I/O error 30", ...).
std::string FileErrorMessage(int code);

// A catalogue file that could not be opened or read.
class FileError : public Failure {
  public:
    explicit FileError(int code) : Failure(FileErrorMessage(code)), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

// Maps an error code of the system's file interface (SystemError.h) from opening or reading
// `file` to a file error code. On Linux, a missing file whose folder exists is "file not
// found" and a missing folder "path not found"; Windows' own codes are these codes already.
int FileErrorCodeOf(int err, const std::filesystem::path& file);

} // namespace disc
