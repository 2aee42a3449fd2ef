#pragma once

#include "picture/JpegDecoder.h"
#include "picture/PictureImage.h"

#include <filesystem>
#include <string>

namespace disc {

// A JPEG picture file: loading reads the file and its header; the pixels are decoded on
// first request and kept. Not for use from two threads at once.
class JpegPicture {
  public:
    // Checks the extension (UnknownPictureExtension), reads the whole file (FileOpenError;
    // OutOfMemory for a file too big to be a picture) and its header (JpegError with
    // libjpeg's code; OutOfMemory for a picture too big to decode).
    static JpegPicture Load(const std::filesystem::path& file);
    // The same for a file's bytes already in memory.
    static JpegPicture FromBytes(std::string bytes);

    int Width() const { return header_.width; }
    int Height() const { return header_.height; }
    bool IsGreyscale() const { return header_.channels == 1; }

    // The pixels: 8-bit grey for a greyscale picture, 24-bit RGB for the rest (CMYK
    // converted). Decodes on the first call only; later calls return the same image.
    //
    // A failure is reported exactly once, by the first call:
    //  - JpegError: the data broke down past the header. The image is kept: the rows decoded
    //    before the error, mid-grey (128) below (see DecodedImage::rowsDecoded). Later calls
    //    return it without throwing.
    //  - OutOfMemory: later calls return an empty (0 x 0) image.
    // Damage libjpeg only warns about (e.g. the file ends inside the picture) is no failure:
    // libjpeg fills what is missing with grey, and rowsDecoded is the full height.
    const DecodedImage& Decode();
    bool IsDecoded() const { return decoded_; }

  private:
    JpegPicture(std::string bytes, const JpegHeader& header)
        : bytes_(std::move(bytes)), header_(header) {}

    std::string bytes_; // released once decoded
    JpegHeader header_;
    DecodedImage image_;
    bool decoded_ = false;
};

} // namespace disc
