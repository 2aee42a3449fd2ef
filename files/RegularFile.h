#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace disc {

// A file opened for reading the way the disc's files are read: without blocking (a FIFO or a
// device must not hang the open) and without becoming a controlling terminal. Closed with
// the object. The callers turn the error codes below (SystemError.h: errno values on Linux,
// Win32 error codes on Windows) into their own failures.
class RegularFile {
  public:
    enum class Kind { Regular, Folder, Other };

    // Opens `file`; error() is the error code when that failed, else 0.
    explicit RegularFile(const std::filesystem::path& file);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    int error() const { return error_; }
    Kind kind() const { return kind_; }
    std::uintmax_t size() const { return size_; } // as the file status gave it

    // Reads to the end of the file, but at most `limit` bytes, appending them to `bytes`;
    // returns 0 or the error code of a failed read. A file that shrank since it was opened
    // gives what is there.
    // Throws std::bad_alloc when the bytes do not fit in memory.
    int ReadAll(std::string& bytes, std::uintmax_t limit);

  private:
    // Reads at most `count` bytes into `into`, setting `got` (0 at the end of the file);
    // returns 0 or the error code.
    int ReadSome(char* into, std::size_t count, std::size_t& got);

#ifdef _WIN32
    void* handle_; // a HANDLE
#else
    int fd_ = -1;
#endif
    int error_ = 0;
    Kind kind_ = Kind::Other;
    std::uintmax_t size_ = 0;
};

} // namespace disc
