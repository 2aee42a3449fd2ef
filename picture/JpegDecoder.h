#pragma once

// libjpeg behind plain C++: reads a JPEG header and decodes the pixels of a JPEG held in
// memory. libjpeg's errors never unwind through its C frames: they end the libjpeg session by
// longjmp and come back here as codes, which turn into exceptions afterwards.

#include "picture/PictureImage.h"

#include <cstdint>
#include <string_view>

namespace disc {

// What a JPEG header says about the picture, read without decoding pixels.
struct JpegHeader {
    int width = 0;
    int height = 0;
    int channels = 0;          // of the decoded image: 1 for greyscale, 3 for the rest
    bool cmyk = false;         // stored as CMYK or YCCK: decoded to CMYK, then turned into RGB
    bool invertedCmyk = false; // Adobe's files store CMYK inverted (0 = full ink)
};

// The largest decoded image accepted: 100 megapixels of RGB. Far above any picture a disc
// carries, and small enough that the pixels plus libjpeg's own buffers fit in memory; a
// header that declares more is a broken or hostile file and gets OutOfMemory before any
// large allocation.
constexpr std::uint64_t kMaxDecodedBytes = 100'000'000ull * 3;

// The size of the decoded image, in 64 bits so that no header can overflow it.
std::uint64_t DecodedBytes(const JpegHeader& header);

// Reads the header (up to the first scan). Throws JpegError with libjpeg's code for a header
// libjpeg rejects or a colour space it cannot turn into RGB, and OutOfMemory for a picture
// over kMaxDecodedBytes.
JpegHeader ReadJpegHeader(std::string_view bytes);

struct JpegDecodeResult {
    DecodedImage image;
    bool failed = false;
    int errorCode = 0; // libjpeg's msg_code when failed
};

// Decodes the whole picture at full scale with libjpeg's default settings. `header` must be
// ReadJpegHeader(bytes). A libjpeg error does not throw: the result keeps the rows decoded
// before it, the rest set to kMissingPixelGrey, and the code. Warnings are ignored (libjpeg
// fills missing data itself). Throws OutOfMemory when the pixels cannot be allocated.
JpegDecodeResult DecodeJpeg(std::string_view bytes, const JpegHeader& header);

// Throws the exception for a libjpeg error code: OutOfMemory when libjpeg ran out of memory
// (or of its memory limit), JpegError otherwise.
[[noreturn]] void ThrowJpegFailure(int code);

} // namespace disc
