#pragma once

#include "errors/Failure.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace disc {

// A picture file that could not be opened or read: names the file's full path and the
// system's description of the error, e.g.
//   Cannot open file "/disc/Data/foto.jpg". No such file or directory
class FileOpenError : public Failure {
  public:
    FileOpenError(const std::filesystem::path& file, int err);
    // The system's error code behind the message (SystemError.h).
    int error() const { return error_; }

  private:
    int error_;
};

// No picture on a disc comes near this; a bigger file is refused before it is read.
constexpr std::uintmax_t kMaxPictureFileBytes = 256u * 1024 * 1024;

// The whole content of a picture file. Only a regular file is read: on Linux a folder is
// reported as "Is a directory", any other kind of file (FIFO, device, socket) as "Invalid
// argument" (on Windows as the system reports them); the file is opened without blocking, so
// a FIFO never stalls the program.
// Throws FileOpenError, or OutOfMemory for a file over kMaxPictureFileBytes.
std::string ReadPictureFile(const std::filesystem::path& file);

} // namespace disc
