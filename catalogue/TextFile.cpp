#include "TextFile.h"

#include "IoError.h"

#include "RegularFile.h"

#include <cstdint>

namespace disc {

namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';
constexpr char kEof = '\x1A'; // Ctrl+Z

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
    RegularFile opened(file);
    if (opened.error() != 0)
        throw InOutError(IoCodeFromErrno(opened.error(), file));
    if (opened.kind() != RegularFile::Kind::Regular)
        throw InOutError(io_code::AccessDenied);
    std::string bytes;
    if (const int error = opened.ReadAll(bytes, UINTMAX_MAX))
        throw InOutError(IoCodeFromErrno(error, file));
    return bytes;
}

std::vector<std::string> ReadTextFileLines(const std::filesystem::path& file) {
    return SplitTextLines(ReadFileBytes(file));
}

} // namespace disc
