#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace disc {

class DroppedText;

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
    friend class TextLinesReader;
    friend void AppendTextLines(TextLines&, std::string&&, DroppedText*);

    // Where what the rules drop from one file is told: the listener (none for the browser),
    // the file's place among those read, and the index of its first line.
    struct DropsOf {
        DroppedText* listener;
        std::size_t file, firstLine;
    };

    // Splits text_[from, to) into lines, moving them down to `out` (at most `from`) over the
    // line ends; returns where the last line ends.
    std::size_t SplitInPlace(std::size_t from, std::size_t to, std::size_t out, DropsOf drops);
    template <bool kTell>
    std::size_t Split(std::size_t from, std::size_t to, std::size_t out, DropsOf drops);

    std::string text_;
    std::vector<std::size_t> ends_; // where each line ends in text_
};

// What the text rules take out of a file besides its line ends, told as it happens to a reader
// that wants to say so (the publishers' checker; the browser tells no one). `file` is the
// file's place among those read together (0 for AppendTextLines), `line` the line's number in
// that file, both from 0. No byte is handed on twice, so listening costs time in proportion to
// the text however its Ctrl+Z and CR bytes lie.
class DroppedText {
  public:
    virtual ~DroppedText() = default;
    // A CR not followed by LF was taken out of the line.
    virtual void LoneCr(std::size_t file, std::size_t line) = 0;
    // A Ctrl+Z ended the line early: `skipped` is that Ctrl+Z and the rest of the line, up to
    // its LF.
    virtual void LineCut(std::size_t file, std::size_t line, std::string_view skipped) = 0;
    // A Ctrl+Z where the line would begin ended the file's text: `rest` is that Ctrl+Z and
    // every byte after it.
    virtual void TextEnded(std::size_t file, std::size_t line, std::string_view rest) = 0;
};

// Splits the bytes of a catalogue text file into lines: LF and CR LF end a line, a lone CR is
// dropped, Ctrl+Z ends the text, empty lines are kept, nothing is trimmed.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// The same rules, adding the lines of `bytes` to `lines`.
void AppendTextLines(TextLines& lines, std::string&& bytes, DroppedText* dropped = nullptr);

// Reads a whole file's bytes, as many as the file had when it was opened (a file that grows
// meanwhile is not followed). Throws FileError with the file error code on failure.
std::string ReadFileBytes(const std::filesystem::path& file);

// ReadFileBytes followed by SplitTextLines.
std::vector<std::string> ReadTextFileLines(const std::filesystem::path& file);

// The lines of several files, in order, read straight into one buffer. Throws FileError for
// the first file that cannot be opened, then for the first that cannot be read.
TextLines ReadTextLines(std::span<const std::filesystem::path> files);

// How one file of ReadEveryTextFile went.
struct TextFileRead {
    std::size_t firstLine = 0;  // where its lines begin; they end where the next file's begin
    std::exception_ptr failure; // FileError (or std::bad_alloc) when it gave no lines
};

// The lines of several files as ReadTextLines reads them, except that a file that cannot be
// opened or read gives no lines and its failure, and the others are read all the same: one
// entry of `reads` a file. What the text rules drop is told to `dropped` when given.
TextLines ReadEveryTextFile(std::span<const std::filesystem::path> files,
                            std::vector<TextFileRead>& reads, DroppedText* dropped = nullptr);

} // namespace disc
