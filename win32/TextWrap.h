#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace disc::win32 {

// A line of a caption: its bytes [start, start + length).
struct TextLine {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The most bytes a line holds, whatever their width: wider than any window unless most of
// them take no room.
inline constexpr std::size_t kLongestLine = 4096;

// Breaks a caption into lines of at most `width` pixels as DrawText's word break does: as many
// words as fit, broken at spaces (the spaces at a break are dropped); a word wider than a line
// is cut where the line is full, as Wine's DrawText and the Linux program do (at least one
// character a line). Line ends ("\r\n", "\n", "\r") always break. Widths are the bytes'
// advances; a mnemonic marker (a single "&") takes no room and "&&" is one "&", so the lines
// measure as DrawTextA draws them. Time linear in the caption's length.
std::vector<TextLine> WrapCaption(std::string_view caption, int width,
                                  const std::array<int, 256>& advance);

} // namespace disc::win32
