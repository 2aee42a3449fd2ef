#include "PictureFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace disc {

namespace {

std::string FullPath(const std::filesystem::path& file) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(file, ec);
    return (ec ? file : absolute.lexically_normal()).string();
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(fd_); }
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string ReadAll(const FileDescriptor& fd, std::size_t size, const std::filesystem::path& file) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd.get(), bytes.data() + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileOpenError(file, errno);
        if (n == 0)
            break; // the file shrank since fstat: keep what is there
        done += std::size_t(n);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace

FileOpenError::FileOpenError(const std::filesystem::path& file, int err)
    : Failure("Cannot open file \"" + FullPath(file) + "\". " + SystemErrorText(err)), error_(err) {
}

std::string SystemErrorText(int err) {
    std::string text = std::generic_category().message(err);
    const auto end = text.find_last_not_of(" \t\r\n.");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string ReadPictureFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw FileOpenError(file, errno);
    const FileDescriptor guard(fd);

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw FileOpenError(file, errno);
    if (S_ISDIR(info.st_mode))
        throw FileOpenError(file, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw FileOpenError(file, EINVAL);
    if (std::uintmax_t(info.st_size) > kMaxPictureFileBytes)
        throw OutOfMemory();

    try {
        return ReadAll(guard, std::size_t(info.st_size), file);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
}

} // namespace disc
