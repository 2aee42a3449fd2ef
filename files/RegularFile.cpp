#include "files/RegularFile.h"

#include <algorithm>

namespace disc {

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
        std::size_t got = 0;
        if (const int error = ReadSome(bytes.data() + done, bytes.size() - done, got)) {
            bytes.resize(done);
            return error;
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return 0;
}

} // namespace disc
