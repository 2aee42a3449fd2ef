#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace disc {

// Splits the bytes of a catalogue text file into lines: LF and CR LF end a line, a lone CR is
// dropped, Ctrl+Z ends the text, empty lines are kept, nothing is trimmed.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// Reads a whole file's bytes. Throws InOutError with the file error code on failure.
std::string ReadFileBytes(const std::filesystem::path& file);

// ReadFileBytes followed by SplitTextLines.
std::vector<std::string> ReadTextFileLines(const std::filesystem::path& file);

} // namespace disc
