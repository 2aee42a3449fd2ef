// Fuzzes the JPEG picture type: header at load, then the full decode.
#include "errors/Failure.h"
#include "picture/JpegPicture.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto picture =
            disc::JpegPicture::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
        try {
            (void)picture.Decode();
        } catch (const disc::Failure&) {
        }
        const disc::DecodedImage& image = picture.Decode(); // reported once: no throw now
        if (image.pixels.size() != image.BytesPerRow() * static_cast<size_t>(image.height))
            __builtin_trap();
    } catch (const disc::Failure&) {
    }
    return 0;
}
