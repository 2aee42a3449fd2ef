#pragma once
// A 640 x 480 photo-like JPEG for the benchmarks, and the plain libjpeg decode they compare
// against (both from the picture tests' own JPEG tools).

#include "tests/picture/JpegTestImages.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

inline const std::string& TestPicture() {
    static const std::string jpeg = disc::test::EncodeJpeg(
        {disc::test::JpegKind::Rgb, kWidth, kHeight, false, 85}, PhotoLikeSamples());
    return jpeg;
}

// One decode with plain libjpeg calls, nothing else.
inline void PlainLibjpegDecode(const std::string& jpeg) {
    const disc::DecodedImage image = disc::test::PlainLibjpegDecode(jpeg);
    benchmark::DoNotOptimize(image.pixels.data());
}

} // namespace bench
