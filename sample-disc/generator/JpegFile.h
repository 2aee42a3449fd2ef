#pragma once

#include "sample-disc/generator/Canvas.h"

#include <string>

namespace disc::sample {

struct JpegOptions {
    bool grey = false;        // one component, as a greyscale scan
    bool progressive = false; // several scans instead of one
};

// The picture as a JPEG file's bytes, written by libjpeg with fixed settings (quality 80,
// integer DCT, optimised Huffman tables, no time stamps), so the bytes depend on the pixels only.
std::string JpegBytes(const Canvas& canvas, JpegOptions options);

} // namespace disc::sample
