/*
 * Opens a disc file with open and fstat, keeping the errno of the first call that fails, and reads
 * it through ReadSome, which ReadAll calls until a read returns zero bytes.
 */
#include "files/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace disc {

RegularFile::RegularFile(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        error_ = errno;
        return;
    }
    kind_ = S_ISREG(info.st_mode)   ? Kind::Regular
            : S_ISDIR(info.st_mode) ? Kind::Folder
                                    : Kind::Other;
    // A negative st_size is taken as 0, which leaves ReadAll to grow the string a step at a time.
    size_ = info.st_size > 0 ? std::uintmax_t(info.st_size) : 0;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

int RegularFile::ReadSome(char* into, std::size_t count, std::size_t& got) {
    for (;;) {
        const ssize_t n = ::read(fd_, into, count);
        if (n >= 0) {
            got = std::size_t(n);
            return 0;
        }
        // A read interrupted by a signal is retried; any other failure returns its errno.
        if (errno != EINTR)
            return errno;
    }
}

} // namespace disc
