// disc-check on a disc of 10,000 folder items, each with a 240 x 180 preview and a 480 x 360
// enlarged picture (photo-like JPEGs), against decoding those 20,000 pictures once, one after
// another, with the browser's own picture code. Decoding is most of a check's work; the rest
// (catalogue, order, paths, names) should add little on top.
//
// Besides, modes for one measurement in a fresh process each (bench/check/figures.sh runs
// them): a disc of millions of catalogue lines, the browser's load of it and the check of it,
// and a disc of a few huge progressive pictures, checked on a given number of threads:
//   DiscCheckBench --make-catalogue DIR LINES     DiscCheckBench --load DIR
//   DiscCheckBench --make-huge-pictures DIR COUNT SIDE
//   DiscCheckBench --check DIR [THREADS]

#include "bench/ProcessMemory.h"
#include "catalogue/Catalogue.h"
#include "checker/DiscCheck.h"
#include "checker/Report.h"
#include "picture/JpegPicture.h"
#include "tests/picture/JpegTestImages.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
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

// The empty catalogue files a disc needs besides `lines` in dbsoft.mob.
void WriteCatalogue(const fs::path& disc, const std::string& records) {
    fs::create_directories(disc / "DB");
    std::ofstream(disc / "DB/dbsoft.mob", std::ios::binary) << records;
    for (const char* file :
         {"dbjava", "dbinstruktion", "dbMIDI", "dbArticles", "Menu", "AboutManual", "AboutMIDI"})
        std::ofstream(disc / "DB" / (std::string(file) + ".mob"), std::ios::binary);
}

// `lines` record lines of about 37 bytes over the five files and all 19 sections (Latin and
// Cyrillic names, a short description), as a catalogue grown by a generator would be; one item
// in a thousand of section 6 has its folder, with a small preview and enlarged picture, the
// rest name folders that are not there.
int MakeCatalogue(const fs::path& disc, long lines) {
    const char* files[] = {"dbsoft", "dbjava", "dbinstruktion", "dbMIDI", "dbArticles"};
    const char codes[] = "123456789ABCDEFGHIK";
    WriteCatalogue(disc, "");
    const std::string picture = PhotoLikeJpeg(120, 90);
    fs::create_directories(disc / "master");
    std::ofstream(disc / "master/foto.jpg", std::ios::binary) << picture;
    std::ofstream out[5];
    for (int f = 0; f < 5; ++f)
        out[f].open(disc / "DB" / (std::string(files[f]) + ".mob"), std::ios::binary);
    std::mt19937 random(42);
    for (long i = 0; i < lines; ++i) {
        std::string name;
        for (int c = 6 + int(random() % 8); c > 0; --c) {
            const unsigned r = random() % 100;
            name.push_back(r < 40   ? char('a' + random() % 26)
                           : r < 90 ? char(0xE0 + random() % 32)
                                    : ' ');
        }
        const char code = codes[random() % 19];
        const std::string folder = "Item" + std::to_string(i);
        out[i % 5] << code << '@' << name << '@' << folder << "@Item text\r\n";
        if (code == '6' && i % 1000 == 0) {
            fs::create_directories(disc / "Data/Soft" / folder);
            fs::create_hard_link(disc / "master/foto.jpg",
                                 disc / "Data/Soft" / folder / "foto.jpg");
            fs::create_hard_link(disc / "master/foto.jpg",
                                 disc / "Data/Soft" / folder / "Resize of foto.jpg");
        }
    }
    return 0;
}

// `count` items of section 6, each with a progressive `side` x `side` preview (one file, hard
// linked) and no enlarged picture.
int MakeHugePictures(const fs::path& disc, int count, int side) {
    const disc::test::JpegSpec spec{disc::test::JpegKind::Rgb, side, side, true, 85};
    std::string records;
    fs::create_directories(disc / "master");
    std::ofstream(disc / "master/huge.jpg", std::ios::binary)
        << disc::test::EncodeJpeg(spec, disc::test::PatternSamples(spec));
    for (int n = 0; n < count; ++n) {
        const std::string folder = "Huge" + std::to_string(n);
        records += "6@" + folder + "@" + folder + "@\r\n";
        fs::create_directories(disc / "Data/Soft" / folder);
        std::ofstream(disc / "Data/Soft" / folder / "setup.exe") << "MZ";
        fs::create_hard_link(disc / "master/huge.jpg",
                             disc / "Data/Soft" / folder / "Resize of foto.jpg");
    }
    WriteCatalogue(disc, records);
    return 0;
}

std::uintmax_t CatalogueBytes(const fs::path& disc) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(disc / "DB"))
        total += entry.file_size();
    return total;
}

// Runs `work` once in this process and prints its wall and processor time and the resident
// memory at its peak beyond what the process held before, against the catalogue's bytes.
template <typename Work> int Measure(const char* what, const fs::path& disc, const Work& work) {
    const double bytes = double(CatalogueBytes(disc));
    const std::uintmax_t before = bench::StatusBytes("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const double cpuBefore = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const std::string result = work();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double peak = double(bench::StatusBytes("VmHWM") - before);
    std::printf("%s: catalogue %.1f MB; %.2f s (%.2f s of processor time); peak +%.1f MB "
                "(%.2f x the catalogue); %s\n",
                what, bytes / 1e6, seconds.count(), cpu, peak / 1e6, peak / bytes, result.c_str());
    return 0;
}

int Load(const fs::path& disc) {
    return Measure("load", disc, [&] {
        disc::Catalogue catalogue;
        disc::LoadCatalogue(catalogue, disc);
        long items = 0;
        for (int s = 1; s <= disc::kSectionCount; ++s)
            items += catalogue.ItemCount(s);
        return std::to_string(items) + " items";
    });
}

// The whole check and its readable report, written beside the disc folder.
int Check(const fs::path& disc, unsigned threads) {
    const fs::path report = disc.string() + "-report.txt";
    return Measure(("check, " + std::to_string(threads) + " threads").c_str(), disc, [&] {
        const auto findings = disc::check::CheckDisc(disc, {threads, {}});
        std::ofstream out(report, std::ios::binary);
        disc::check::WriteTextReport(out, disc.string(), findings);
        out.close();
        const auto counts = disc::check::CountFindings(findings);
        return std::to_string(counts.errors + counts.warnings + counts.notes) + " findings, " +
               std::to_string(findings.size()) + " listed, report " +
               std::to_string(fs::file_size(report) / 1000) + " kB";
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc >= 3 ? argv[1] : "";
    if (mode == "--make-catalogue" && argc == 4)
        return MakeCatalogue(argv[2], std::atol(argv[3]));
    if (mode == "--make-huge-pictures" && argc == 5)
        return MakeHugePictures(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "--load")
        return Load(argv[2]);
    if (mode == "--check")
        return Check(argv[2], argc >= 4 ? unsigned(std::atoi(argv[3])) : 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
