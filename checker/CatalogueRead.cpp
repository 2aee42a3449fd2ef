#include "checker/CatalogueRead.h"

#include "catalogue/Catalogue.h"
#include "errors/ErrorBoxText.h"
#include "errors/FileError.h"
#include "files/DiscPath.h"

#include <algorithm>
#include <new>
#include <optional>
#include <span>

namespace disc::check {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first line a kind of trouble shows on, and how many lines show it.
struct LineTally {
    std::size_t first = 0;
    std::size_t count = 0;
    void Add(std::size_t line) {
        if (count > 0 && line == last)
            return; // one line, counted once
        if (count++ == 0)
            first = line;
        last = line;
    }

  private:
    std::size_t last = 0;
};

std::string MoreLines(const LineTally& tally) {
    return tally.count > 1 ? " (" + std::to_string(tally.count - 1) + " more lines like it)" : "";
}

// A line that is valid UTF-8 throughout and holds Cyrillic letters written as two-byte UTF-8
// sequences: Windows-1251 Cyrillic text practically never is.
bool IsUtf8Cyrillic(std::string_view line) {
    bool cyrillic = false;
    size_t i = 0;
    while (i < line.size()) {
        const auto b = static_cast<unsigned char>(line[i]);
        size_t length = 1;
        if (b < 0x80)
            length = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF)
            length = 3;
        else if (b >= 0xF0 && b <= 0xF4)
            length = 4;
        else
            return false;
        if (i + length > line.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80)
                return false;
        }
        if (b == 0xD0 || b == 0xD1)
            cyrillic = true; // U+0400 to U+047F
        i += length;
    }
    return cyrillic;
}

// What the reader dropped from one file; line numbers from 1.
struct FileDrops {
    LineTally cutLines, loneCrs;
    std::optional<std::pair<std::size_t, std::size_t>> endedAt; // line, lines left unread
};

// Listens to the browser's reader as it splits the files: what it drops is told once, each
// byte at most once, so this costs time in proportion to the text.
class DropTally : public DroppedText {
  public:
    explicit DropTally(std::size_t files) : files_(files) {}

    const FileDrops& operator[](std::size_t file) const { return files_[file]; }

    void LoneCr(std::size_t file, std::size_t line) override { files_[file].loneCrs.Add(line + 1); }
    // A line cut short loses something only when more than Ctrl+Z bytes (and the CR of its
    // CR LF) follow.
    void LineCut(std::size_t file, std::size_t line, std::string_view skipped) override {
        if (skipped.find_first_not_of("\x1A\r") != std::string_view::npos)
            files_[file].cutLines.Add(line + 1);
    }
    // Ctrl+Z and line ends alone after the end are what many editors leave there: harmless.
    void TextEnded(std::size_t file, std::size_t line, std::string_view rest) override {
        if (rest.find_first_not_of("\r\n\x1A") == std::string_view::npos)
            return;
        const auto lineEnds = std::size_t(std::count(rest.begin(), rest.end(), '\n'));
        files_[file].endedAt = {line + 1, lineEnds + 1};
    }

  private:
    std::vector<FileDrops> files_;
};

// Reports what was dropped from one file, and its lines' text that the browser misreads.
// `lines(n)` is the file's line n (from 0), `count` how many it has.
template <typename LineOf>
void ReportText(const std::string& file, const FileDrops& drops, std::size_t count,
                const LineOf& lines, Findings& findings) {
    if (count > 0 && lines(0).starts_with(kByteOrderMark)) {
        findings.push_back({Kind::NotWindows1251,
                            {file, 1},
                            "starts with a UTF-8 byte-order mark, which becomes part of the first "
                            "line's text"});
    }
    if (drops.endedAt) {
        const auto [line, lost] = *drops.endedAt;
        findings.push_back({Kind::CtrlZEndsFile,
                            {file, int(line)},
                            "Ctrl+Z at the start of line " + std::to_string(line) +
                                " ends the text: everything after it (up to " +
                                std::to_string(lost) + " lines) is never read"});
    }
    LineTally utf8;
    for (std::size_t n = 0; n < count; ++n) {
        if (IsUtf8Cyrillic(lines(n)))
            utf8.Add(n + 1);
    }
    if (utf8.count > 0) {
        findings.push_back({Kind::NotWindows1251,
                            {file, int(utf8.first)},
                            "Cyrillic text written in UTF-8; the browser shows it as Windows-1251, "
                            "garbled" +
                                MoreLines(utf8)});
    }
    if (drops.cutLines.count > 0) {
        findings.push_back({Kind::CtrlZCutsLine,
                            {file, int(drops.cutLines.first)},
                            "Ctrl+Z inside the line: the rest of the line is skipped" +
                                MoreLines(drops.cutLines)});
    }
    if (drops.loneCrs.count > 0) {
        findings.push_back({Kind::LoneCr,
                            {file, int(drops.loneCrs.first)},
                            "a CR not followed by LF is dropped, it does not end the line" +
                                MoreLines(drops.loneCrs)});
    }
}

// Reports a file the browser could not read, with the browser's own message.
void ReportFailure(const std::exception_ptr& failure, const std::string& file, Findings& findings) {
    try {
        std::rethrow_exception(failure);
    } catch (const FileError& e) {
        const bool missing =
            e.code() == file_error::FileNotFound || e.code() == file_error::PathNotFound;
        findings.push_back(
            {missing ? Kind::CatalogueFileMissing : Kind::CatalogueFileUnreadable,
             {file, 0},
             "the browser stops with \"" + ErrorBoxText(e.what()) + "\" and shows no items"});
    } catch (const std::bad_alloc&) {
        findings.push_back({Kind::CatalogueFileUnreadable,
                            {file, 0},
                            "too big to read: the browser stops with \"Out of memory.\""});
    }
}

// Reads catalogue files with the browser's reader; each that cannot be read is reported and
// reads as empty, and what the reader drops or misreads in the others is reported.
TextLines ReadFiles(const std::filesystem::path& root, std::span<const char* const> windowsPaths,
                    std::vector<TextFileRead>& reads, Findings& findings) {
    std::vector<std::filesystem::path> files;
    for (const char* file : windowsPaths)
        files.push_back(ResolveDiscPath(root, file));
    DropTally drops(files.size());
    TextLines lines = ReadEveryTextFile(files, reads, &drops);
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::string name = ReportedName(windowsPaths[f]);
        if (reads[f].failure) {
            ReportFailure(reads[f].failure, name, findings);
            continue;
        }
        const std::size_t first = reads[f].firstLine;
        const std::size_t end = f + 1 < files.size() ? reads[f + 1].firstLine : lines.size();
        ReportText(
            name, drops[f], end - first, [&](std::size_t n) { return lines[first + n]; }, findings);
    }
    return lines;
}

} // namespace

std::string ReportedName(const char* windowsPath) {
    std::string name(windowsPath);
    if (name.starts_with(".\\"))
        name.erase(0, 2);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

Location CatalogueText::Where(std::size_t line) const {
    const auto file =
        std::upper_bound(recordFiles.begin(), recordFiles.end(), line,
                         [](std::size_t n, const RecordFile& f) { return n < f.firstLine; });
    if (file == recordFiles.begin())
        return {};
    return {std::prev(file)->name, int(line - std::prev(file)->firstLine + 1)};
}

CatalogueText ReadCatalogueText(const std::filesystem::path& root, Findings& findings) {
    CatalogueText text;
    std::vector<TextFileRead> reads;
    text.recordLines = ReadFiles(root, kRecordFiles, reads, findings);
    for (std::size_t f = 0; f < kRecordFiles.size(); ++f) {
        // A file that gives no lines begins where the next one does, so Where() passes over it.
        text.recordFiles.push_back({ReportedName(kRecordFiles[f]), reads[f].firstLine});
        text.complete = text.complete && !reads[f].failure;
    }

    const TextLines menu = ReadFiles(root, std::span(&kMenuFile, 1), reads, findings);
    text.menuRead = !reads.front().failure;
    text.complete = text.complete && text.menuRead;
    text.menuLines.reserve(menu.size());
    for (std::size_t n = 0; n < menu.size(); ++n)
        text.menuLines.emplace_back(menu[n]);

    for (const char* about : {kAboutManualFile, kAboutMidiFile}) {
        ReadFiles(root, std::span(&about, 1), reads, findings);
        text.complete = text.complete && !reads.front().failure;
    }
    return text;
}

} // namespace disc::check
