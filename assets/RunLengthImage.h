#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

// A compact form for opaque pictures that decodes at memory speed, for the artwork built into
// the program: most of a row is runs of one colour, and many rows repeat the row above. Each
// row is a sequence of words, an operation (kind in the top two bits, count below) then its
// pixels as QRgb values:
//   literal n, p1 .. pn    n pixels as given
//   run n, p               n copies of p
//   repeat n               only at the start of a row: this row and the n - 1 after it are
//                          copies of the row above
namespace disc::artwork::detail {

// The words for `image`, taken as RGB32.
std::vector<std::uint32_t> encodeRuns(const QImage& image);

// A picture held in that form, decoded a few rows at a time where it is drawn, so that a
// window-sized picture never needs its pixels in memory all at once.
class RunLengthPicture {
  public:
    RunLengthPicture() = default;
    // Uses `words` where they are (they must outlive the picture), as for the program's own
    // data. Null when the words do not describe exactly `size` pixels.
    RunLengthPicture(std::span<const std::uint32_t> words, QSize size);
    // Keeps its own copy of the words.
    RunLengthPicture(std::vector<std::uint32_t> words, QSize size);

    RunLengthPicture(const RunLengthPicture&) = delete;
    RunLengthPicture& operator=(const RunLengthPicture&) = delete;
    RunLengthPicture(RunLengthPicture&&) noexcept = default;
    RunLengthPicture& operator=(RunLengthPicture&&) noexcept = default;

    bool isNull() const { return rowOps_.empty(); }
    QSize size() const { return size_; }

    // Pixels [left, left + width) of row `y` into `out`; the range must lie in the picture.
    void decodeRow(int y, int left, int width, QRgb* out) const;
    // The whole picture as an RGB32 image; null when the picture is null or memory is short.
    QImage toImage() const;

  private:
    bool index();

    std::vector<std::uint32_t> owned_;
    std::span<const std::uint32_t> words_;
    QSize size_;
    // For each row, where the operations that spell it start (for a repeated row: those of
    // the row it repeats). Empty when the words are not a valid picture of size_.
    std::vector<std::uint32_t> rowOps_;
};

// The RGB32 image of `size` that `words` describe; a null image when they do not describe
// exactly that many pixels.
QImage decodeRuns(std::span<const std::uint32_t> words, QSize size);

} // namespace disc::artwork::detail
