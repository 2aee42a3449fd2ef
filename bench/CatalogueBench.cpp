// Loading the catalogue: time at 1,000 to 2,000,000 record lines, and the memory one load
// takes (run with --memory, see main).
// Run: build/bench/CatalogueBench --benchmark_filter=LoadCatalogue
//      build/bench/CatalogueBench --memory 2000000 short
#include "bench/ProcessMemory.h"
#include "catalogue/Catalogue.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

enum class LineLength { Long, Short };

// A disc whose record files hold `lines` generated lines (Latin and Cyrillic names, spread
// over all sections and files). Long lines carry an 80-byte description (about 90 bytes a
// line), short ones a one-word one (about 25 bytes a line).
class GeneratedDisc {
  public:
    GeneratedDisc(int lines, LineLength length) {
        const std::filesystem::path& root = folder_.path();
        std::filesystem::create_directories(root / "DB");
        const char* files[] = {"dbsoft", "dbjava", "dbinstruktion", "dbMIDI", "dbArticles"};
        const char codes[] = "123456789ABCDEFGHIK";
        const char* description = length == LineLength::Long
                                      ? "A description of the item, long enough to look real."
                                      : "text";
        const int shortest = length == LineLength::Long ? 5 : 4;
        const int spread = length == LineLength::Long ? 20 : 8;
        std::mt19937 random(42);
        std::ofstream out[5];
        for (int f = 0; f < 5; ++f)
            out[f].open(root / "DB" / (std::string(files[f]) + ".mob"), std::ios::binary);
        for (int i = 0; i < lines; ++i) {
            std::string name;
            const int letters = shortest + static_cast<int>(random() % unsigned(spread));
            for (int c = 0; c < letters; ++c) {
                const unsigned r = random() % 100;
                name.push_back(r < 40   ? static_cast<char>('a' + random() % 26)
                               : r < 90 ? static_cast<char>(0xE0 + random() % 32)
                                        : ' ');
            }
            out[i % 5] << codes[random() % 19] << '@' << name << "@F" << i << '@' << description
                       << "\r\n";
        }
        for (const char* f : {"Menu", "AboutManual", "AboutMIDI"})
            std::ofstream(root / "DB" / (std::string(f) + ".mob")) << "text\r\n";
    }
    const std::filesystem::path& root() const { return folder_.path(); }

    std::uintmax_t bytes() const {
        std::uintmax_t total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(root() / "DB"))
            total += entry.file_size();
        return total;
    }

  private:
    disc::test::TempDir folder_;
};

void LoadCatalogue(benchmark::State& state, LineLength length) {
    const GeneratedDisc disc(static_cast<int>(state.range(0)), length);
    for (auto _ : state) {
        disc::Catalogue catalogue;
        disc::LoadCatalogue(catalogue, disc.root());
        benchmark::DoNotOptimize(catalogue.ItemCount(1));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(LoadCatalogue, long, LineLength::Long)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(LoadCatalogue, short, LineLength::Short)
    ->Arg(100000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One load in this process: resident memory at its peak and once it returned, beyond what the
// process held before it, against the catalogue's bytes on disc.
int MeasureMemory(int lines, LineLength length) {
    const GeneratedDisc disc(lines, length);
    const double bytes = double(disc.bytes());
    const std::uintmax_t before = bench::StatusBytes("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startCpu = std::clock();
    disc::Catalogue catalogue;
    disc::LoadCatalogue(catalogue, disc.root());
    const double cpuSeconds = double(std::clock() - startCpu) / CLOCKS_PER_SEC;
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    const double peak = double(bench::StatusBytes("VmHWM") - before);
    const double after = double(bench::StatusBytes("VmRSS") - before);
    std::printf("%d %s lines, %.1f MB: load %.0f ms (%.0f ms of processor time), peak +%.1f MB "
                "(%.2f x), after load +%.1f MB "
                "(%.2f x)\n",
                lines, length == LineLength::Long ? "long" : "short", bytes / 1e6,
                seconds.count() * 1e3, cpuSeconds * 1e3, peak / 1e6, peak / bytes, after / 1e6,
                after / bytes);
    return catalogue.ItemCount(1) >= 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--memory") == 0) {
        const bool isShort = argc >= 4 && std::strcmp(argv[3], "short") == 0;
        return MeasureMemory(std::atoi(argv[2]), isShort ? LineLength::Short : LineLength::Long);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
