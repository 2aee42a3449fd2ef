#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace disc {

// Lines of text kept in one buffer, one after another without their line ends: a few bytes
// a line beyond the text itself, however many lines there are.
class TextLines {
  public:
    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }
    // The bytes of all lines together.
    std::size_t textBytes() const { return text_.size(); }

  private:
    friend void AppendTextLines(TextLines&, std::string&&);
    friend TextLines ReadTextLines(std::span<const std::filesystem::path>);

    // Splits text_[from, to) into lines, moving them down to `out` (at most `from`) over the
    // line ends; returns where the last line ends.
    std::size_t SplitInPlace(std::size_t from, std::size_t to, std::size_t out);

    std::string text_;
    std::vector<std::size_t> ends_; // where each line ends in text_
};

// Splits the bytes of a catalogue text file into lines: LF and CR LF end a line, a lone CR is
// dropped, Ctrl+Z ends the text, empty lines are kept, nothing is trimmed.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// The same rules, adding the lines of `bytes` to `lines`.
void AppendTextLines(TextLines& lines, std::string&& bytes);

// Reads a whole file's bytes, as many as the file had when it was opened (a file that grows
// meanwhile is not followed). Throws InOutError with the file error code on failure.
std::string ReadFileBytes(const std::filesystem::path& file);

// ReadFileBytes followed by SplitTextLines.
std::vector<std::string> ReadTextFileLines(const std::filesystem::path& file);

// The lines of several files, in order, read straight into one buffer. Throws InOutError for
// the first file that cannot be opened, then for the first that cannot be read.
TextLines ReadTextLines(std::span<const std::filesystem::path> files);

} // namespace disc
