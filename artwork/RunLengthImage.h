#pragma once

#include "artwork/RunLengthRows.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

// The run-length form of RunLengthRows.h for Qt images (QRgb pixels are its 0xAARRGGBB).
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

    bool isNull() const { return rows_.isNull(); }
    QSize size() const { return isNull() ? QSize() : QSize(rows_.width(), rows_.height()); }

    // Pixels [left, left + width) of row `y` into `out`; the range must lie in the picture.
    void decodeRow(int y, int left, int width, QRgb* out) const {
        rows_.decodeRow(y, left, width, out);
    }
    // The whole picture as an RGB32 image; null when the picture is null or memory is short.
    QImage toImage() const;

  private:
    std::vector<std::uint32_t> owned_;
    RunLengthRows rows_;
};

// The RGB32 image of `size` that `words` describe; a null image when they do not describe
// exactly that many pixels.
QImage decodeRuns(std::span<const std::uint32_t> words, QSize size);

} // namespace disc::artwork::detail
