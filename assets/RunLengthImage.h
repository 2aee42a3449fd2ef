#pragma once

#include <QImage>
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

// The RGB32 image of `size` that `words` describe; a null image when they do not describe
// exactly that many pixels.
QImage decodeRuns(std::span<const std::uint32_t> words, QSize size);

} // namespace disc::artwork::detail
