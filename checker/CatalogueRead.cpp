#include "checker/CatalogueRead.h"

#include "browser/ErrorBoxText.h"
#include "catalogue/Catalogue.h"
#include "catalogue/DiscPath.h"
#include "catalogue/IoError.h"
#include "catalogue/TextFile.h"

#include <array>
#include <new>

namespace disc::check {

namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';
constexpr char kCtrlZ = '\x1A';

// The first line a kind of trouble shows on, and how many lines show it.
struct LineTally {
    int first = 0;
    int count = 0;
    void Add(int line) {
        if (count++ == 0)
            first = line;
    }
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

bool OnlyLineEndsAndCtrlZ(std::string_view rest) {
    return rest.find_first_not_of("\r\n\x1A") == std::string_view::npos;
}

int CountLineEnds(std::string_view bytes) {
    int n = 0;
    for (const char c : bytes)
        n += c == kLf;
    return n;
}

} // namespace

std::string ReportedName(const char* windowsPath) {
    std::string name(windowsPath);
    if (name.starts_with(".\\"))
        name.erase(0, 2);
    for (char& c : name) {
        if (c == '\\')
            c = '/';
    }
    return name;
}

void CheckTextBytes(std::string_view bytes, const std::string& file, Findings& findings) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        findings.push_back({Kind::NotWindows1251,
                            {file, 1},
                            "starts with a UTF-8 byte-order mark, which becomes part of the first "
                            "line's text"});
    }

    // Walks the bytes with the reader's own rules, so line numbers match the lines it gives.
    LineTally utf8, cutLines, loneCrs;
    int line = 1;
    size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == kCtrlZ) {
            if (!OnlyLineEndsAndCtrlZ(bytes.substr(i))) {
                const int lost = CountLineEnds(bytes.substr(i)) + 1;
                findings.push_back({Kind::CtrlZEndsFile,
                                    {file, line},
                                    "Ctrl+Z at the start of line " + std::to_string(line) +
                                        " ends the text: everything after it (up to " +
                                        std::to_string(lost) + " lines) is never read"});
            }
            break;
        }
        const size_t start = i;
        bool cut = false;
        bool crAlone = false;
        size_t end = i;
        while (i < bytes.size()) {
            const char c = bytes[i++];
            if (c == kLf)
                break;
            if (c == kCr) {
                if (i < bytes.size() && bytes[i] == kLf) {
                    ++i;
                    break;
                }
                crAlone = true;
                continue;
            }
            if (c == kCtrlZ && !cut) {
                const size_t lineEnd = bytes.find_first_of("\r\n", i);
                const auto rest = bytes.substr(
                    i, (lineEnd == std::string_view::npos ? bytes.size() : lineEnd) - i);
                cut = rest.find_first_not_of(kCtrlZ) != std::string_view::npos;
            }
            end = i;
        }
        if (IsUtf8Cyrillic(bytes.substr(start, end - start)))
            utf8.Add(line);
        if (cut)
            cutLines.Add(line);
        if (crAlone)
            loneCrs.Add(line);
        ++line;
    }

    if (utf8.count > 0) {
        findings.push_back({Kind::NotWindows1251,
                            {file, utf8.first},
                            "Cyrillic text written in UTF-8; the browser shows it as Windows-1251, "
                            "garbled" +
                                MoreLines(utf8)});
    }
    if (cutLines.count > 0) {
        findings.push_back(
            {Kind::CtrlZCutsLine,
             {file, cutLines.first},
             "Ctrl+Z inside the line: the rest of the line is skipped" + MoreLines(cutLines)});
    }
    if (loneCrs.count > 0) {
        findings.push_back(
            {Kind::LoneCr,
             {file, loneCrs.first},
             "a CR not followed by LF is dropped, it does not end the line" + MoreLines(loneCrs)});
    }
}

CatalogueText ReadCatalogueText(const std::filesystem::path& root, Findings& findings) {
    CatalogueText text;
    const auto readFile = [&](const char* windowsPath) -> std::vector<std::string> {
        const std::string name = ReportedName(windowsPath);
        std::string bytes;
        try {
            bytes = ReadFileBytes(ResolveDiscPath(root, windowsPath));
        } catch (const InOutError& e) {
            const bool missing =
                e.code() == io_code::FileNotFound || e.code() == io_code::PathNotFound;
            findings.push_back(
                {missing ? Kind::CatalogueFileMissing : Kind::CatalogueFileUnreadable,
                 {name, 0},
                 "the browser stops with \"" + ErrorBoxText(e.what()) + "\" and shows no items"});
            text.complete = false;
            return {};
        } catch (const std::bad_alloc&) {
            findings.push_back({Kind::CatalogueFileUnreadable,
                                {name, 0},
                                "too big to read: the browser stops with \"Out of memory.\""});
            text.complete = false;
            return {};
        }
        CheckTextBytes(bytes, name, findings);
        return SplitTextLines(bytes);
    };

    for (const char* file : kRecordFiles) {
        const std::string name = ReportedName(file);
        int n = 0;
        for (auto& line : readFile(file))
            text.recordLines.push_back({{name, ++n}, std::move(line)});
    }
    text.menuLines = readFile(kMenuFile);
    readFile(kAboutManualFile);
    readFile(kAboutMidiFile);
    return text;
}

} // namespace disc::check
