// Resolving disc paths: a fragment of 100,000 short names, and the look-up made on every
// pointer move over the preview when the item's folder sits among 100,000 entries, or is reached
// through a link to its own folder forty times in a folder of 100,000 long names.
// Run: build/bench/DiscPathBench (one benchmark a process, by --benchmark_filter, for the peaks)
#include "files/DiscFolders.h"
#include "files/DiscPath.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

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

// The process's peak resident memory so far, in MB; run one benchmark a process for its own.
double PeakMB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3;
}

// A disc whose ".\Data\Soft\" holds `names` entries made by `name` (a listing larger than the
// 32 MB budget when `name` gives long names in mixed case), a link "s" to itself, and the
// folder "Chess" with the enlarged picture.
class LargeLinkedFolderDisc {
  public:
    template <typename Name> LargeLinkedFolderDisc(int names, const Name& name) {
        const auto soft = disc_.path() / "Data/Soft";
        std::filesystem::create_directories(soft);
        for (int i = 0; i < names; ++i)
            std::ofstream(soft / name(i)).put('x');
        std::filesystem::create_directory_symlink(".", soft / "s");
        std::filesystem::create_directories(soft / "Chess");
        std::ofstream(soft / "Chess/foto.jpg") << "x";
    }
    const std::filesystem::path& root() const { return disc_.path(); }

  private:
    disc::test::TempDir disc_;
};

// 100,000 names of 200 letters, "Long…" and a number.
const LargeLinkedFolderDisc& LongNamesDisc() {
    static const LargeLinkedFolderDisc disc(kEntries, [](int i) {
        return "Long" + std::string(190, 'N') + std::to_string(1000000 + i);
    });
    return disc;
}

// 100,000 names of 64 Cyrillic letters in UTF-8 (128 bytes), as a Joliet disc shows them:
// "Ш" and "щ" taking turns, then the number in six letters from "а".
const LargeLinkedFolderDisc& CyrillicNamesDisc() {
    static const LargeLinkedFolderDisc disc(kEntries, [](int i) {
        std::string name;
        for (int k = 0; k < 58; ++k)
            name += k % 2 ? "\xD1\x89" : "\xD0\xA8"; // щ, Ш
        for (int k = 0, n = i; k < 6; ++k, n /= 16)
            name += std::string{'\xD0', static_cast<char>('\xB0' + n % 16)};
        return name;
    });
    return disc;
}

// ".\Data\Soft\s\s\…\s\CHESS\foto.jpg", through the link forty times.
std::string ThroughTheLink(int links) {
    std::string path = ".\\Data\\Soft\\";
    for (int i = 0; i < links; ++i)
        path += "s\\";
    return path + "CHESS\\foto.jpg";
}

// One look-up for the enlarged picture (through the link as many times as the argument says), in
// fresh listings: what the first Down to such an item costs.
void FirstLookUpThroughLink(benchmark::State& state, const LargeLinkedFolderDisc& disc) {
    const std::string path = ThroughTheLink(static_cast<int>(state.range(0)));
    const double startMB = PeakMB();
    size_t bytes = 0;
    size_t read = 0;
    std::filesystem::path resolved;
    for (auto _ : state) {
        disc::DiscFolders folders;
        resolved = disc::ResolveDiscPath(folders, disc.root(), path);
        bytes = folders.Bytes();
        read = folders.FoldersRead();
    }
    if (!std::filesystem::is_regular_file(resolved))
        state.SkipWithError("the picture was not found");
    state.counters["kept_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["folders_read"] = static_cast<double>(read);
    state.counters["peak_MB"] = PeakMB();
    state.counters["peak_before_MB"] = startMB;
}

// The same look-up again: a pointer move over that item's preview.
void PointerMoveThroughLink(benchmark::State& state, const LargeLinkedFolderDisc& disc) {
    const std::string path = ThroughTheLink(static_cast<int>(state.range(0)));
    const double startMB = PeakMB();
    disc::DiscFolders folders;
    benchmark::DoNotOptimize(disc::ResolveDiscPath(folders, disc.root(), path));
    const size_t read = folders.FoldersRead();
    for (auto _ : state)
        benchmark::DoNotOptimize(disc::ResolveDiscPath(folders, disc.root(), path));
    state.counters["folders_read_again"] = static_cast<double>(folders.FoldersRead() - read);
    state.counters["kept_MB"] = static_cast<double>(folders.Bytes()) / 1e6;
    state.counters["peak_MB"] = PeakMB();
    state.counters["peak_before_MB"] = startMB;
}

void FirstLookUpThroughLinkLongNames(benchmark::State& state) {
    FirstLookUpThroughLink(state, LongNamesDisc());
}
void PointerMoveThroughLinkLongNames(benchmark::State& state) {
    PointerMoveThroughLink(state, LongNamesDisc());
}
void FirstLookUpThroughLinkCyrillicNames(benchmark::State& state) {
    FirstLookUpThroughLink(state, CyrillicNamesDisc());
}
void PointerMoveThroughLinkCyrillicNames(benchmark::State& state) {
    PointerMoveThroughLink(state, CyrillicNamesDisc());
}
BENCHMARK(FirstLookUpThroughLinkLongNames)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(PointerMoveThroughLinkLongNames)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstLookUpThroughLinkCyrillicNames)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(PointerMoveThroughLinkCyrillicNames)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
