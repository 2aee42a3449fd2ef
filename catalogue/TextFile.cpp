#include "TextFile.h"

#include "IoError.h"

#include "RegularFile.h"

#include <algorithm>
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
        throw InOutError(IoCodeFromErrno(opened->error(), file));
    if (opened->kind() != RegularFile::Kind::Regular)
        throw InOutError(io_code::AccessDenied);
    return opened;
}

// Appends the bytes the file had when it was opened.
void AppendFileBytes(RegularFile& opened, const std::filesystem::path& file, std::string& bytes) {
    if (const int error = opened.ReadAll(bytes, opened.size()))
        throw InOutError(IoCodeFromErrno(error, file));
}

// At most one line a line feed, and one more for the text after the last of each file.
std::size_t MostLines(std::string_view bytes, std::size_t files) {
    return std::size_t(std::count(bytes.begin(), bytes.end(), kLf)) + files;
}

} // namespace

std::size_t TextLines::SplitInPlace(std::size_t from, std::size_t to, std::size_t out) {
    char* const data = text_.data();
    std::size_t i = from;
    while (i < to) {
        if (data[i] == kEof)
            break;             // Ctrl+Z where a line would begin ends the text
        bool skipping = false; // after a Ctrl+Z inside a line, up to its line end
        while (i < to) {
            const char c = data[i++];
            if (c == kLf)
                break;
            if (c == kCr) {
                if (i < to && data[i] == kLf) {
                    ++i;
                    break;
                }
                continue; // a lone CR is dropped and the line goes on
            }
            if (c == kEof)
                skipping = true;
            if (!skipping)
                data[out++] = c;
        }
        ends_.push_back(out);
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
