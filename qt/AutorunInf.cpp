#include "qt/AutorunInf.h"

#include "files/DiscPath.h"
#include "files/RegularFile.h"
#include "text/Cp1251.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace disc {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Section and key names are ASCII; letters beyond it are compared as they are.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        const auto high = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 0 : 1)]);
        const auto low = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 1 : 0)]);
        units[i] = static_cast<char16_t>(high << 8 | low);
    }
    std::string text;
    text.reserve(units.size());
    const auto length = static_cast<int32_t>(units.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(units.data(), i, length, c);
        if (U_IS_SURROGATE(c))
            c = 0xFFFD; // a lone half of a pair
        uint8_t encoded[U8_MAX_LENGTH];
        int32_t size = 0;
        U8_APPEND_UNSAFE(encoded, size, c);
        text.append(reinterpret_cast<const char*>(encoded), size_t(size));
    }
    return text;
}

// The file's text in UTF-8, read as Windows reads the file: by its byte-order mark UTF-16 (either
// way round) or UTF-8, and without one in the system's ANSI code page, Windows-1251 for the
// discs this program is for, whether or not the bytes would also read as UTF-8.
std::string TextOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16ToUtf8(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    return Cp1251ToUtf8(bytes);
}

// The value of the first "open=" of the first [autorun] section.
std::optional<std::string_view> OpenCommand(std::string_view text) {
    bool inAutorun = false;
    bool seenAutorun = false;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.starts_with('[')) {
            if (seenAutorun)
                return std::nullopt;
            const std::string_view name = line.substr(1, line.find(']') - 1);
            inAutorun = seenAutorun = SameName(Trim(name), "autorun");
            continue;
        }
        const size_t equals = line.find('=');
        if (!inAutorun || line.starts_with(';') || equals == std::string_view::npos)
            continue;
        if (SameName(Trim(line.substr(0, equals)), "open"))
            return Trim(line.substr(equals + 1));
    }
    return std::nullopt;
}

// The program of a command line: a quoted path up to its closing quote, else everything up to
// the first blank; what follows are its arguments.
std::string_view ProgramOf(std::string_view command) {
    if (command.starts_with('"')) {
        command.remove_prefix(1);
        return command.substr(0, command.find('"'));
    }
    return command.substr(0, command.find_first_of(kBlanks));
}

std::optional<std::string> ProgramInText(std::string_view text) {
    const std::optional<std::string_view> command = OpenCommand(text);
    if (!command)
        return std::nullopt;
    // The system reads a path only up to a NUL.
    std::string_view program = ProgramOf(command->substr(0, command->find('\0')));
    // A drive's letter before a path relative to that drive's folder ("C:SETUP.EXE").
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (program.size() >= 2 && isLetter(program[0]) && program[1] == ':')
        program.remove_prefix(2);
    // A folder ("Setup\") is no program.
    if (program.empty() || program.ends_with('\\') || program.ends_with('/'))
        return std::nullopt;
    return std::string(program);
}

} // namespace

std::optional<std::string> AutorunProgram(std::string_view fileBytes) {
    return ProgramInText(TextOf(fileBytes));
}

std::optional<std::string> DiscAutorunProgram(const std::filesystem::path& disc) {
    const std::optional<std::filesystem::path> found = FindDiscFile(disc, "autorun.inf");
    if (!found)
        return std::nullopt;
    // Found as a plain file, but it may have been replaced since: opened without blocking
    // and read only when it still is one.
    RegularFile file(*found);
    std::string bytes;
    if (file.error() != 0 || file.kind() != RegularFile::Kind::Regular ||
        file.ReadAll(bytes, kAutorunInfReadLimit + 1) != 0)
        return std::nullopt;
    if (bytes.size() <= kAutorunInfReadLimit)
        return AutorunProgram(bytes);
    // Cut short: the last line may be a part of one, which must not pass for a whole one.
    bytes.resize(kAutorunInfReadLimit);
    std::string text = TextOf(bytes);
    const size_t lineEnd = text.find_last_of("\r\n");
    text.resize(lineEnd == std::string::npos ? 0 : lineEnd);
    return ProgramInText(text);
}

} // namespace disc
