#pragma once

// JPEG files made for the tests with libjpeg's own compressor, plus ways to damage them.

#include "picture/PictureImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace disc::test {

enum class JpegKind { Rgb, Grey, Cmyk, Ycck, TwoComponents };

struct JpegSpec {
    JpegKind kind = JpegKind::Rgb;
    int width = 64;
    int height = 48;
    bool progressive = false;
    int quality = 90;
};

int ComponentsOf(JpegKind kind);

// Samples for `spec` (components per pixel as ComponentsOf), all pixels `colour`.
std::vector<std::uint8_t> FlatSamples(const JpegSpec& spec,
                                      const std::vector<std::uint8_t>& colour);
// Samples that vary over the picture, so that every DCT coefficient matters.
std::vector<std::uint8_t> PatternSamples(const JpegSpec& spec);

std::string EncodeJpeg(const JpegSpec& spec, const std::vector<std::uint8_t>& samples);

// The picture decoded by plain libjpeg calls with default settings (grey or RGB).
DecodedImage PlainLibjpegDecode(const std::string& jpeg);

// Offset of the n-th (0-based) marker 0xFF `code` in the file, found by walking the segments
// and the entropy-coded data; std::string::npos if there is none.
std::size_t FindMarker(const std::string& jpeg, std::uint8_t code, int n = 0);
// Offset just past the segment whose marker is at `offset` (for SOS: the scan's first byte).
std::size_t SegmentEnd(const std::string& jpeg, std::size_t offset);
// An offset in the middle of the first scan's data, not right after an 0xFF.
std::size_t MiddleOfFirstScan(const std::string& jpeg);
// Sets the size the SOF0/SOF2 segment declares.
std::string WithFrameSize(std::string jpeg, int width, int height);

} // namespace disc::test
