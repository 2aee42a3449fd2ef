#include "catalogue/RegularFile.h"

#include <algorithm>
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
    size_ = info.st_size > 0 ? std::uintmax_t(info.st_size) : 0;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

int RegularFile::ReadAll(std::string& bytes, std::uintmax_t limit) {
    // Read straight into the string: first the size the status gave, then more while the file
    // goes on, up to the limit (it may have grown, or report no size at all).
    constexpr std::size_t kStep = 64 * 1024;
    const std::size_t start = bytes.size();
    std::size_t done = start;
    const auto end = [&](std::uintmax_t count) {
        return start + std::size_t(std::min(limit, count));
    };
    bytes.resize(end(std::max<std::uintmax_t>(size_, 1)));
    for (;;) {
        if (done == bytes.size()) {
            if (done - start >= limit)
                break;
            bytes.resize(end(done - start + kStep));
        }
        const ssize_t got = ::read(fd_, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            bytes.resize(done);
            return errno;
        }
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return 0;
}

} // namespace disc
