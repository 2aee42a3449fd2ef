#include "catalogue/TextFile.h"

#include "errors/FileError.h"

#include "files/RegularFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>

namespace disc {

namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';
constexpr char kEof = '\x1A'; // Ctrl+Z

// Opens a catalogue file; throws FileError when it cannot be opened or is no plain file.
std::unique_ptr<RegularFile> OpenTextFile(const std::filesystem::path& file) {
    auto opened = std::make_unique<RegularFile>(file);
    if (opened->error() != 0)
        throw FileError(FileErrorCodeOf(opened->error(), file));
    if (opened->kind() != RegularFile::Kind::Regular)
        throw FileError(file_error::AccessDenied);
    return opened;
}

// Appends the bytes the file had when it was opened.
void AppendFileBytes(RegularFile& opened, const std::filesystem::path& file, std::string& bytes) {
    if (const int error = opened.ReadAll(bytes, opened.size()))
        throw FileError(FileErrorCodeOf(error, file));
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
// dropped), and without whatever follows a Ctrl+Z in it. A split that tells no one what is
// dropped is compiled without the telling.
std::size_t TextLines::SplitInPlace(std::size_t from, std::size_t to, std::size_t out,
                                    DropsOf drops) {
    return drops.listener ? Split<true>(from, to, out, drops) : Split<false>(from, to, out, drops);
}

template <bool kTell>
std::size_t TextLines::Split(std::size_t from, std::size_t to, std::size_t out, DropsOf drops) {
    char* const data = text_.data();
    const auto line = [&] { return ends_.size() - drops.firstLine; };
    std::size_t i = from;
    while (i < to) {
        if (data[i] == kEof) { // Ctrl+Z where a line would begin ends the text
            if constexpr (kTell)
                drops.listener->TextEnded(drops.file, line(), std::string_view(data + i, to - i));
            break;
        }
        const std::size_t lineFeed = Find(data, i, to, kLf);
        const std::size_t end = Find(data, i, lineFeed, kEof);
        while (i < end) {
            const std::size_t cr = Find(data, i, end, kCr);
            if constexpr (kTell) {
                // A CR is lone unless an LF follows it: at the end of the text none does.
                if (cr < end && (cr + 1 != lineFeed || lineFeed == to))
                    drops.listener->LoneCr(drops.file, line());
            }
            std::memmove(data + out, data + i, cr - i);
            out += cr - i;
            i = cr + 1;
        }
        if constexpr (kTell) {
            if (end < lineFeed) // the rest lies past `out`, still as it was read
                drops.listener->LineCut(drops.file, line(),
                                        std::string_view(data + end, lineFeed - end));
        }
        ends_.push_back(out);
        i = lineFeed + 1;
    }
    return out;
}

// Reads files into one TextLines: all opened first, so that their sizes give the buffer's
// size before any byte is read and it is never grown and copied on the way; each file keeps
// its own end of text (Ctrl+Z), and the lines of all go down into one run.
class TextLinesReader {
  public:
    // With `reads`, a file that fails is noted there and the others are read; without, the
    // first failure is thrown.
    TextLinesReader(std::span<const std::filesystem::path> files, std::vector<TextFileRead>* reads)
        : files_(files), reads_(reads) {
        if (reads_)
            reads_->assign(files.size(), {});
        opened_.reserve(files.size());
        for (std::size_t f = 0; f < files.size(); ++f) {
            opened_.emplace_back();
            Try(f, [&] { opened_[f] = OpenTextFile(files[f]); });
        }
    }

    TextLines Read(DroppedText* dropped) {
        const std::uintmax_t total = std::accumulate(
            opened_.begin(), opened_.end(), std::uintmax_t{0},
            [](std::uintmax_t sum, const auto& f) { return f ? sum + f->size() : sum; });
        TextLines lines;
        // Where the files cannot all be held, each gets its own chance and failure.
        Try(files_.size(), [&] { lines.text_.reserve(std::size_t(total)); });
        std::vector<std::size_t> fileEnds;
        for (std::size_t f = 0; f < files_.size(); ++f) {
            const std::size_t start = lines.text_.size();
            if (opened_[f]) {
                Try(f, [&] { AppendFileBytes(*opened_[f], files_[f], lines.text_); });
                if (reads_ && (*reads_)[f].failure)
                    lines.text_.resize(start);
                opened_[f].reset();
            }
            fileEnds.push_back(lines.text_.size());
        }
        lines.ends_.reserve(MostLines(lines.text_, files_.size()));
        std::size_t from = 0;
        std::size_t out = 0;
        for (std::size_t f = 0; f < files_.size(); ++f) {
            const std::size_t firstLine = lines.ends_.size();
            if (reads_)
                (*reads_)[f].firstLine = firstLine;
            out = lines.SplitInPlace(from, fileEnds[f], out, {dropped, f, firstLine});
            from = fileEnds[f];
        }
        lines.text_.resize(out);
        return lines;
    }

  private:
    // Runs `step` for file `f`; what it throws is noted as that file's failure when the
    // failures are noted (for f past the last file: dropped, as no file is to blame).
    template <typename Step> void Try(std::size_t f, const Step& step) {
        if (!reads_)
            return step();
        try {
            step();
        } catch (const FileError&) {
            NoteFailure(f);
        } catch (const std::bad_alloc&) {
            NoteFailure(f);
        }
    }
    void NoteFailure(std::size_t f) {
        if (f < reads_->size())
            (*reads_)[f].failure = std::current_exception();
    }

    std::span<const std::filesystem::path> files_;
    std::vector<TextFileRead>* reads_;
    std::vector<std::unique_ptr<RegularFile>> opened_;
};

void AppendTextLines(TextLines& lines, std::string&& bytes, DroppedText* dropped) {
    const std::size_t from = lines.text_.size();
    if (from == 0)
        lines.text_ = std::move(bytes);
    else
        lines.text_ += bytes;
    lines.ends_.reserve(lines.ends_.size() +
                        MostLines(std::string_view(lines.text_).substr(from), 1));
    lines.text_.resize(
        lines.SplitInPlace(from, lines.text_.size(), from, {dropped, 0, lines.ends_.size()}));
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
    return TextLinesReader(files, nullptr).Read(nullptr);
}

TextLines ReadEveryTextFile(std::span<const std::filesystem::path> files,
                            std::vector<TextFileRead>& reads, DroppedText* dropped) {
    return TextLinesReader(files, &reads).Read(dropped);
}

} // namespace disc
