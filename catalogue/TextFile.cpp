#include "catalogue/TextFile.h"

#include "catalogue/IoError.h"

#include "catalogue/RegularFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

namespace disc {

namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';
constexpr char kEof = '\x1A'; // Ctrl+Z

// Opens a catalogue file; throws InOutError when it cannot be opened or is no plain file.
std::unique_ptr<RegularFile> OpenTextFile(const std::filesystem::path& file) {
    auto opened = std::make_unique<RegularFile>(file);
    if (opened->error() != 0)
        throw InOutError(IoCodeFromSystemError(opened->error(), file));
    if (opened->kind() != RegularFile::Kind::Regular)
        throw InOutError(io_code::AccessDenied);
    return opened;
}

// Appends the bytes the file had when it was opened.
void AppendFileBytes(RegularFile& opened, const std::filesystem::path& file, std::string& bytes) {
    if (const int error = opened.ReadAll(bytes, opened.size()))
        throw InOutError(IoCodeFromSystemError(error, file));
}

// Where the first `c` in data[from, to) is; `to` when there is none.
std::size_t Find(const char* data, std::size_t from, std::size_t to, char c) {
    const void* found = std::memchr(data + from, c, to - from);
    return found ? std::size_t(static_cast<const char*>(found) - data) : to;
}

// At most one line a line feed, and one more for the text after the last of each file.
std::size_t MostLines(std::string_view bytes, std::size_t files) {
    return std::size_t(std::count(bytes.begin(), bytes.end(), kLf)) + files;
}

} // namespace

// The bytes are searched a block at a time (memchr) and moved a line at a time: a line is the
// bytes up to its LF, without its CRs (a CR before the LF ends the line, a lone one is
// dropped), and without whatever follows a Ctrl+Z in it.
std::size_t TextLines::SplitInPlace(std::size_t from, std::size_t to, std::size_t out) {
    char* const data = text_.data();
    std::size_t i = from;
    while (i < to) {
        if (data[i] == kEof)
            break; // Ctrl+Z where a line would begin ends the text
        const std::size_t lineFeed = Find(data, i, to, kLf);
        const std::size_t end = Find(data, i, lineFeed, kEof);
        while (i < end) {
            const std::size_t cr = Find(data, i, end, kCr);
            std::memmove(data + out, data + i, cr - i);
            out += cr - i;
            i = cr + 1;
        }
        ends_.push_back(out);
        i = lineFeed + 1;
    }
    return out;
}

void AppendTextLines(TextLines& lines, std::string&& bytes) {
    const std::size_t from = lines.text_.size();
    if (from == 0)
        lines.text_ = std::move(bytes);
    else
        lines.text_ += bytes;
    lines.ends_.reserve(lines.ends_.size() +
                        MostLines(std::string_view(lines.text_).substr(from), 1));
    lines.text_.resize(lines.SplitInPlace(from, lines.text_.size(), from));
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    TextLines split;
    AppendTextLines(split, std::string(bytes));
    std::vector<std::string> lines;
    lines.reserve(split.size());
    for (std::size_t i = 0; i < split.size(); ++i)
        lines.emplace_back(split[i]);
    return lines;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    const auto opened = OpenTextFile(file);
    std::string bytes;
    AppendFileBytes(*opened, file, bytes);
    return bytes;
}

std::vector<std::string> ReadTextFileLines(const std::filesystem::path& file) {
    return SplitTextLines(ReadFileBytes(file));
}

TextLines ReadTextLines(std::span<const std::filesystem::path> files) {
    // All files are opened first, so that their sizes give the buffer's size before any byte
    // is read: it is never grown and copied on the way.
    std::vector<std::unique_ptr<RegularFile>> opened;
    opened.reserve(files.size());
    for (const auto& file : files)
        opened.push_back(OpenTextFile(file));
    const std::uintmax_t total =
        std::accumulate(opened.begin(), opened.end(), std::uintmax_t{0},
                        [](std::uintmax_t sum, const auto& f) { return sum + f->size(); });

    TextLines lines;
    lines.text_.reserve(std::size_t(total));
    std::vector<std::size_t> fileEnds;
    for (std::size_t f = 0; f < files.size(); ++f) {
        AppendFileBytes(*opened[f], files[f], lines.text_);
        opened[f].reset();
        fileEnds.push_back(lines.text_.size());
    }
    // Each file keeps its own end of text (Ctrl+Z); the lines of all go down into one run.
    lines.ends_.reserve(MostLines(lines.text_, files.size()));
    std::size_t from = 0;
    std::size_t out = 0;
    for (const std::size_t to : fileEnds) {
        out = lines.SplitInPlace(from, to, out);
        from = to;
    }
    lines.text_.resize(out);
    return lines;
}

} // namespace disc
