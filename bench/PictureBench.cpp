// JPEG decoding through JpegPicture against the same decode with plain libjpeg calls, on a
// 640 x 480 photo-like picture: the cost the picture type adds on top of libjpeg.

#include "bench/BenchPicture.h"
#include "picture/JpegPicture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PlainLibjpegDecode(benchmark::State& state) {
    const std::string& jpeg = bench::TestPicture();
    for (auto _ : state)
        bench::PlainLibjpegDecode(jpeg);
}
BENCHMARK(BM_PlainLibjpegDecode)->Unit(benchmark::kMicrosecond);

void BM_JpegPictureLoadAndDecode(benchmark::State& state) {
    const std::string& jpeg = bench::TestPicture();
    for (auto _ : state) {
        auto picture = disc::JpegPicture::FromBytes(jpeg);
        const disc::DecodedImage& image = picture.Decode();
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(BM_JpegPictureLoadAndDecode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
