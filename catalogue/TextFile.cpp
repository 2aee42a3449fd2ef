#include "TextFile.h"

#include "IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace disc {

namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';
constexpr char kEof = '\x1A'; // Ctrl+Z

// Closes a file descriptor on every path out of ReadFileBytes.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

} // namespace

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        if (bytes[i] == kEof)
            break; // Ctrl+Z where a line would begin ends the text
        std::string line;
        bool skipping = false; // after a Ctrl+Z inside a line, up to its line end
        while (i < n) {
            const char c = bytes[i++];
            if (c == kLf)
                break;
            if (c == kCr) {
                if (i < n && bytes[i] == kLf) {
                    ++i;
                    break;
                }
                continue; // a lone CR is dropped and the line goes on
            }
            if (c == kEof)
                skipping = true;
            if (!skipping)
                line.push_back(c);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    // O_NONBLOCK keeps a FIFO from blocking the open; only regular files are read.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        throw InOutError(IoCodeFromErrno(errno, file));

    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        throw InOutError(IoCodeFromErrno(errno, file));
    if (!S_ISREG(info.st_mode))
        throw InOutError(io_code::AccessDenied);

    std::string bytes;
    if (info.st_size > 0)
        bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError(IoCodeFromErrno(errno, file));
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

std::vector<std::string> ReadTextFileLines(const std::filesystem::path& file) {
    return SplitTextLines(ReadFileBytes(file));
}

} // namespace disc
