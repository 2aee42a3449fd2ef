/*
 * Holds a JPEG's file bytes and header from loading, then decodes the pixels once on demand,
 * releasing the bytes and turning allocation and libjpeg failures into the program's exceptions.
 */
#include "picture/JpegPicture.h"

#include "picture/PictureFile.h"
#include "picture/PictureType.h"

#include <new>

namespace disc {

JpegPicture JpegPicture::Load(const std::filesystem::path& file) {
    CheckPictureExtension(file); // JPEG is the only type so far
    return FromBytes(ReadPictureFile(file));
}

JpegPicture JpegPicture::FromBytes(std::string bytes) {
    const JpegHeader header = ReadJpegHeader(bytes);
    return JpegPicture(std::move(bytes), header);
}

const DecodedImage& JpegPicture::Decode() {
    if (decoded_)
        return image_;
    // Set before decoding so that a throw below still marks the picture decoded: later calls
    // return image_ as it stands, partial or empty.
    decoded_ = true;
    std::string bytes; // not needed after this, whatever the outcome
    bytes.swap(bytes_);
    JpegDecodeResult result;
    try {
        result = DecodeJpeg(bytes, header_);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
    image_ = std::move(result.image);
    if (result.failed)
        ThrowJpegFailure(result.errorCode);
    return image_;
}

} // namespace disc
