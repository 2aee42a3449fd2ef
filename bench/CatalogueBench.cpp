// Loading the catalogue at 1,000, 10,000 and 100,000 record lines.
// Run: build/bench/CatalogueBench --benchmark_filter=LoadCatalogue
#include "Catalogue.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// A disc whose record files hold `lines` generated lines (Latin and Cyrillic names, spread
// over all sections and files).
class GeneratedDisc {
  public:
    explicit GeneratedDisc(int lines) {
        const std::filesystem::path& root = folder_.path();
        std::filesystem::create_directories(root / "DB");
        const char* files[] = {"dbsoft", "dbjava", "dbinstruktion", "dbMIDI", "dbArticles"};
        const char codes[] = "123456789ABCDEFGHIK";
        std::mt19937 random(42);
        std::ofstream out[5];
        for (int f = 0; f < 5; ++f)
            out[f].open(root / "DB" / (std::string(files[f]) + ".mob"), std::ios::binary);
        for (int i = 0; i < lines; ++i) {
            std::string name;
            const int length = 5 + static_cast<int>(random() % 20);
            for (int c = 0; c < length; ++c) {
                const unsigned r = random() % 100;
                name.push_back(r < 40   ? static_cast<char>('a' + random() % 26)
                               : r < 90 ? static_cast<char>(0xE0 + random() % 32)
                                        : ' ');
            }
            out[i % 5] << codes[random() % 19] << '@' << name << "@Folder" << i
                       << "@A description of the item, long enough to look real.\r\n";
        }
        for (const char* f : {"Menu", "AboutManual", "AboutMIDI"})
            std::ofstream(root / "DB" / (std::string(f) + ".mob")) << "text\r\n";
    }
    const std::filesystem::path& root() const { return folder_.path(); }

  private:
    disc::test::TempDir folder_;
};

void LoadCatalogue(benchmark::State& state) {
    const GeneratedDisc disc(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        disc::Catalogue catalogue;
        disc::LoadCatalogue(catalogue, disc.root());
        benchmark::DoNotOptimize(catalogue.ItemCount(1));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadCatalogue)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace

BENCHMARK_MAIN();
