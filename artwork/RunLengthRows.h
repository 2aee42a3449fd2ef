#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A compact form for opaque pictures that decodes at memory speed, for the artwork built into
// the program: most of a row is runs of one colour, and many rows repeat the row above. Each
// row is a sequence of words, an operation (kind in the top two bits, count below) then its
// pixels as 0xAARRGGBB values:
//   literal n, p1 .. pn    n pixels as given
//   run n, p               n copies of p
//   repeat n               only at the start of a row: this row and the n - 1 after it are
//                          copies of the row above
// No toolkit: the Windows program decodes the same data.
namespace disc::artwork::detail {

inline constexpr std::uint32_t kRunKindMask = 0xC000'0000;
inline constexpr std::uint32_t kRunCountMask = ~kRunKindMask;
inline constexpr std::uint32_t kRunLiteral = 0x0000'0000;
inline constexpr std::uint32_t kRunRun = 0x4000'0000;
inline constexpr std::uint32_t kRunRepeat = 0x8000'0000;

// The rows of a picture held in that form, decoded a few at a time where it is drawn, so that a
// window-sized picture never needs its pixels in memory all at once. Uses the words where they
// are: they must outlive it.
class RunLengthRows {
  public:
    RunLengthRows() = default;
    // Null when the words do not describe exactly width x height pixels.
    RunLengthRows(std::span<const std::uint32_t> words, int width, int height);

    bool isNull() const { return rowOps_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels [left, left + count) of row `y` into `out`; the range must lie in the picture.
    void decodeRow(int y, int left, int count, std::uint32_t* out) const;

  private:
    bool index();

    std::span<const std::uint32_t> words_;
    int width_ = 0;
    int height_ = 0;
    // For each row, where the operations that spell it start (for a repeated row: those of
    // the row it repeats). Empty when the words are not a valid picture.
    std::vector<std::uint32_t> rowOps_;
};

} // namespace disc::artwork::detail
