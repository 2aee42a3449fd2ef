/*
 * Compresses a canvas's packed RGB pixels into JPEG bytes in memory with libjpeg. The compressor
 * is configured, then fed one scanline at a time from the canvas, then finished; its output buffer
 * is copied into a string and freed. Greyscale output turns each pixel into one luma byte on the
 * way, while colour output copies the three bytes unchanged.
 */
#include "sample-disc/generator/JpegFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace disc::sample {

namespace {

constexpr int kQuality = 80;

} // namespace

// libjpeg's own error handler reports and ends the program: every error here is the
// generator's own fault.
std::string JpegBytes(const Canvas& canvas, JpegOptions options) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows `buffer` itself, and `size` holds the byte count only after
    // jpeg_finish_compress, so the string is copied after that call and the buffer freed last.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(canvas.Width());
    info.image_height = static_cast<JDIMENSION>(canvas.Height());
    info.input_components = options.grey ? 1 : 3;
    info.in_color_space = options.grey ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space has to be set before it and the
    // quality and coding overrides after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    if (options.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);

    const auto& rgb = canvas.Rgb();
    std::vector<JSAMPLE> row(static_cast<size_t>(canvas.Width()) * info.input_components);
    while (info.next_scanline < info.image_height) {
        const uint8_t* from = &rgb[static_cast<size_t>(info.next_scanline) * canvas.Width() * 3];
        for (int x = 0; x < canvas.Width(); ++x, from += 3) {
            // Integer luma with weights 77, 150 and 29, which sum to 256; the added 128 rounds the
            // shift, so white (255, 255, 255) gives (255 × 256 + 128) >> 8 = 255.
            if (options.grey)
                row[x] =
                    static_cast<JSAMPLE>((77 * from[0] + 150 * from[1] + 29 * from[2] + 128) >> 8);
            else
                std::copy(from, from + 3, &row[static_cast<size_t>(x) * 3]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

} // namespace disc::sample
