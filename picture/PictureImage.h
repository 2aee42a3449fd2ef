#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace disc {

// A decoded picture: 8-bit grey (1 channel) or 24-bit RGB (3 channels, R first), rows top to
// bottom, tightly packed. pixels.size() == width * height * channels always holds.
struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> pixels;
    // Rows [0, rowsDecoded) came from the file; the rest are mid-grey (128) because the
    // decode stopped at an error.
    int rowsDecoded = 0;

    std::size_t BytesPerRow() const { return std::size_t(width) * std::size_t(channels); }
};

// The grey that stands for pixels a decode could not produce: the value libjpeg itself gives
// blocks whose data is missing.
constexpr std::uint8_t kMissingPixelGrey = 128;

} // namespace disc
