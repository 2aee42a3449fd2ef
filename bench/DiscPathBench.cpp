// Resolving disc paths: a fragment of 100,000 short names, and the look-up made on every
// pointer move over the preview when the item's folder sits among 100,000 entries.
// Run: build/bench/DiscPathBench
#include "catalogue/DiscFolders.h"
#include "catalogue/DiscPath.h"
#include "tests/core/TempDir.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kEntries = 100000;

// ".\Data\Soft\" followed by `names` one-letter names (200 KB at 100,000).
std::string ManyNames(int names) {
    std::string path = ".\\Data\\Soft\\";
    for (int i = 0; i < names; ++i)
        path.append(1, static_cast<char>('a' + i % 26)).append("\\");
    return path;
}

void ResolveManyNames(benchmark::State& state) {
    const disc::test::TempDir disc;
    std::filesystem::create_directories(disc.path() / "Data/Soft");
    const std::string path = ManyNames(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(disc::ResolveDiscPath(disc.path(), path));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ResolveManyNames)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// A disc whose ".\Data\Soft\" holds 99,999 files and the folder "Item050000" with the
// enlarged picture; the catalogue spells it in another letter case.
class LargeFolderDisc {
  public:
    LargeFolderDisc() {
        const auto soft = disc_.path() / "Data/Soft";
        std::filesystem::create_directories(soft);
        char name[32];
        for (int i = 0; i < kEntries; ++i) {
            std::snprintf(name, sizeof name, "Item%06d", i);
            if (i != kEntries / 2)
                std::ofstream(soft / name).put('x');
        }
        std::filesystem::create_directories(soft / "Item050000");
        std::ofstream(soft / "Item050000/foto.jpg") << "x";
    }
    const std::filesystem::path& root() const { return disc_.path(); }
    static constexpr const char* kShot = ".\\Data\\Soft\\ITEM050000\\foto.jpg";

  private:
    disc::test::TempDir disc_;
};

const LargeFolderDisc& LargeDisc() {
    static const LargeFolderDisc disc;
    return disc;
}

// A pointer move over the preview: is the enlarged picture there?
void PointerMoveInLargeFolder(benchmark::State& state) {
    const LargeFolderDisc& disc = LargeDisc();
    if (!disc::FindDiscFile(disc.root(), LargeFolderDisc::kShot))
        state.SkipWithError("the picture was not found");
    for (auto _ : state)
        benchmark::DoNotOptimize(disc::FindDiscFile(disc.root(), LargeFolderDisc::kShot));
}
BENCHMARK(PointerMoveInLargeFolder)->Unit(benchmark::kMicrosecond);

// The first look-up in that folder, which reads and keeps its listing.
void FirstLookUpInLargeFolder(benchmark::State& state) {
    const LargeFolderDisc& disc = LargeDisc();
    size_t bytes = 0;
    for (auto _ : state) {
        disc::DiscFolders folders;
        benchmark::DoNotOptimize(
            disc::ResolveDiscPath(folders, disc.root(), LargeFolderDisc::kShot));
        bytes = folders.Bytes();
    }
    state.counters["listing_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(FirstLookUpInLargeFolder)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
