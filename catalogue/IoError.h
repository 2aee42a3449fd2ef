#pragma once

#include "catalogue/Failure.h"
// The system's error codes and their texts (SystemErrorText), which these codes come from.
#include "catalogue/SystemError.h"

#include <filesystem>

namespace disc {

// File error codes of the disc's native file interface, which the messages are keyed on.
namespace io_code {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadFault = 30;
} // namespace io_code

// The text shown for a file error code ("File not found", "I/O error 30", ...).
std::string IoErrorMessage(int code);

// A catalogue file that could not be opened or read.
class InOutError : public Failure {
  public:
    explicit InOutError(int code) : Failure(IoErrorMessage(code)), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

// Maps an error code of the system's file interface (SystemError.h) from opening or reading
// `file` to a file error code. On Linux, a missing file whose folder exists is "file not
// found" and a missing folder "path not found"; Windows' own codes are these codes already.
int IoCodeFromSystemError(int err, const std::filesystem::path& file);

} // namespace disc
