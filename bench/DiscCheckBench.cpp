// disc-check on a disc of 10,000 folder items, each with a 240 x 180 preview and a 480 x 360
// enlarged picture (photo-like JPEGs), against decoding those 20,000 pictures once, one after
// another, with the browser's own picture code. Decoding is most of a check's work; the rest
// (catalogue, order, paths, names) should add little on top.

#include "browser/JpegPicture.h"
#include "checker/DiscCheck.h"
#include "tests/core/TempDir.h"
#include "tests/picture/JpegTestImages.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 10'000;

// Smooth shading with fine noise on top, as in a photograph.
std::string PhotoLikeJpeg(int width, int height) {
    const disc::test::JpegSpec spec{disc::test::JpegKind::Rgb, width, height, false, 85};
    std::vector<std::uint8_t> rgb;
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                noise = noise * 1664525u + 1013904223u;
                const double shade = 128 + 90 * std::sin(x * (0.021 + 0.004 * c) + y * 0.027) *
                                               std::cos(y * (0.023 - 0.003 * c));
                const int value = int(shade) + int(noise >> 28) - 8;
                rgb.push_back(std::uint8_t(value < 0 ? 0 : value > 255 ? 255 : value));
            }
        }
    }
    return disc::test::EncodeJpeg(spec, rgb);
}

// The disc, made once: items spread over the seven sections under Data\Soft\, each picture
// a hard link to one of two files, so the disc takes little space.
struct BenchDisc {
    disc::test::TempDir dir;
    std::vector<fs::path> pictures;

    BenchDisc() {
        const fs::path preview = dir.Write("master/preview.jpg", PhotoLikeJpeg(240, 180));
        const fs::path enlarged = dir.Write("master/enlarged.jpg", PhotoLikeJpeg(480, 360));
        const char codes[] = {'6', '8', 'A', 'E', 'G', 'H', 'K'};
        std::string lines;
        for (int n = 0; n < kItems; ++n) {
            const std::string name = "Program" + std::to_string(n);
            lines +=
                std::string(1, codes[n % 7]) + "@" + name + "@" + name + "@About " + name + "\r\n";
            const fs::path folder = dir.path() / "Data/Soft" / name;
            fs::create_directories(folder);
            dir.Write("Data/Soft/" + name + "/setup.exe", "MZ");
            fs::create_hard_link(preview, folder / "Resize of foto.jpg");
            fs::create_hard_link(enlarged, folder / "foto.jpg");
            pictures.push_back(folder / "Resize of foto.jpg");
            pictures.push_back(folder / "foto.jpg");
        }
        dir.Write("DB/dbsoft.mob", lines);
        for (const char* file : {"dbjava", "dbinstruktion", "dbMIDI", "dbArticles", "Menu",
                                 "AboutManual", "AboutMIDI"})
            dir.Write("DB/" + std::string(file) + ".mob", "");
    }
};

// Processor time of the whole process, all threads, in seconds: the work done, whatever else
// the machine is running.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

BenchDisc& Disc() {
    static BenchDisc disc;
    return disc;
}

void BM_DecodeEveryPictureOnce(benchmark::State& state) {
    const auto& pictures = Disc().pictures;
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        for (const auto& file : pictures) {
            auto picture = disc::JpegPicture::Load(file);
            benchmark::DoNotOptimize(picture.Decode().pixels.data());
        }
    }
    state.counters["all_threads_cpu_s"] = ProcessCpuSeconds() - cpuBefore;
    state.counters["pictures"] = double(pictures.size());
}
BENCHMARK(BM_DecodeEveryPictureOnce)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The whole check; argument: decoding threads (0: one per processor).
void BM_CheckDisc(benchmark::State& state) {
    const auto& disc = Disc();
    size_t findings = 0;
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state)
        findings = disc::check::CheckDisc(disc.dir.path(), {unsigned(state.range(0)), {}}).size();
    state.counters["all_threads_cpu_s"] = ProcessCpuSeconds() - cpuBefore;
    state.counters["findings"] = double(findings);
}
BENCHMARK(BM_CheckDisc)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
