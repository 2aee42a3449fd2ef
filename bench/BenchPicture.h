#pragma once
// A 640 x 480 photo-like JPEG for the benchmarks, and the plain libjpeg decode they compare
// against.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
// clang-format off: jpeglib.h needs <cstdio> first
#include <jpeglib.h>
// clang-format on

namespace bench {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

// Smooth shading with fine noise on top, as in a photograph.
inline std::vector<std::uint8_t> PhotoLikeSamples() {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(kWidth) * kHeight * 3);
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < 3; ++c) {
                noise = noise * 1664525u + 1013904223u;
                const double shade = 128 + 90 * std::sin(x * (0.011 + 0.004 * c) + y * 0.017) *
                                               std::cos(y * (0.013 - 0.003 * c));
                const int value = int(shade) + int(noise >> 28) - 8;
                rgb.push_back(std::uint8_t(value < 0 ? 0 : value > 255 ? 255 : value));
            }
        }
    }
    return rgb;
}

inline std::string EncodeTestPicture() {
    const std::vector<std::uint8_t> samples = PhotoLikeSamples();
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * kWidth * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string jpeg(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return jpeg;
}

inline const std::string& TestPicture() {
    static const std::string jpeg = EncodeTestPicture();
    return jpeg;
}

// One decode with plain libjpeg calls, nothing else.
inline void PlainLibjpegDecode(const std::string& jpeg) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    const std::size_t bytesPerRow = std::size_t(cinfo.output_width) * 3;
    std::vector<std::uint8_t> pixels(bytesPerRow * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + cinfo.output_scanline * bytesPerRow;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    benchmark::DoNotOptimize(pixels.data());
}

} // namespace bench
