// Selecting the next item whose preview is a 640 x 480 JPEG, from the key to the decoded
// picture ready to draw, beside the bare libjpeg decode of the same file; and holding Down
// through a 500-item section.
// Run: build/bench/SelectNextBench

#include "bench/BenchPicture.h"
#include "browser/Browser.h"
#include "catalogue/TextFile.h"
#include "picture/JpegPicture.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

constexpr int kItems = 500;

// A disc whose section 1 holds kItems items, each with its own copy of the test picture.
class PictureDisc {
  public:
    PictureDisc() {
        const std::filesystem::path& root = folder_.path();
        std::filesystem::create_directories(root / "DB");
        std::ofstream java(root / "DB/dbjava.mob", std::ios::binary);
        for (int i = 0; i < kItems; ++i) {
            const std::string name = "Game" + std::to_string(1000 + i);
            java << "1@" << name << "@" << name << "@About " << name << "\r\n";
            const auto folder = root / "Data/Java/Data" / name;
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "pic1.jpg", std::ios::binary) << bench::TestPicture();
        }
        for (const char* f : {"dbsoft", "dbinstruktion", "dbMIDI", "dbArticles", "Menu",
                              "AboutManual", "AboutMIDI"})
            std::ofstream(root / "DB" / (std::string(f) + ".mob")) << "text\r\n";
    }
    const std::filesystem::path& root() const { return folder_.path(); }

  private:
    disc::test::TempDir folder_;
};

// The window as far as the selection needs it: it loads the picture and decodes it at once,
// as the first paint of the preview would.
class DecodingView : public disc::BrowserView {
  public:
    void SetVisible(disc::Control, bool) override {}
    bool IsVisible(disc::Control) const override { return true; }
    void SetCaption(disc::Control, std::string_view) override {}
    int Left(disc::Control) const override { return 0; }
    void SetLeft(disc::Control, int) override {}
    int Width(disc::Control) const override { return 0; }
    void SetWidth(disc::Control, int) override {}
    void SetFontStyle(disc::Control, disc::FontStyle) override {}
    void SetFontColour(disc::Control, disc::Rgb) override {}
    void SetHandCursor(disc::Control, bool) override {}
    void SetPreviewScaling(bool, bool) override {}
    void LoadPreviewPicture(const std::string&, const std::filesystem::path& file) override {
        picture_ = std::make_unique<disc::JpegPicture>(disc::JpegPicture::Load(file));
        benchmark::DoNotOptimize(picture_->Decode().pixels.data());
    }
    void ClearPreviewPicture() override { picture_.reset(); }
    void SetListScrollBar(bool, int) override {}
    void FocusList() override {}
    void ShowScreenshot(const std::string&, const std::filesystem::path&) override {}

  private:
    std::unique_ptr<disc::JpegPicture> picture_;
};

class NoOpener : public disc::Opener {
  public:
    void OpenDiscPath(const std::string&) override {}
    void OpenUrl(const std::string&) override {}
};

struct Session {
    PictureDisc disc;
    DecodingView view;
    NoOpener opener;
    disc::Browser browser{disc.root(), view, opener};
    Session() { browser.RunStartupSequence(); }
};

Session& TheSession() {
    static Session session;
    return session;
}

void BM_SelectNextItem(benchmark::State& state) {
    disc::Browser& b = TheSession().browser;
    bool down = true;
    for (auto _ : state) {
        // Down and Up in turn: every key selects another item with its own preview.
        b.ListKeyDown(down ? disc::ListKey::Down : disc::ListKey::Up, false, false, false);
        down = !down;
    }
}
BENCHMARK(BM_SelectNextItem)->Unit(benchmark::kMicrosecond);

void BM_BareDecodeOfTheSameFile(benchmark::State& state) {
    const auto file = TheSession().disc.root() / "Data/Java/Data/Game1001/pic1.jpg";
    for (auto _ : state)
        bench::PlainLibjpegDecode(disc::ReadFileBytes(file));
}
BENCHMARK(BM_BareDecodeOfTheSameFile)->Unit(benchmark::kMicrosecond);

// Keyboard auto-repeat sends about 30 keys a second: each step must stay well under 33 ms.
void BM_HoldDownThrough500Items(benchmark::State& state) {
    disc::Browser& b = TheSession().browser;
    for (auto _ : state) {
        state.PauseTiming();
        b.ListKeyDown(disc::ListKey::Home, false, true, false);
        state.ResumeTiming();
        for (int i = 1; i < kItems; ++i)
            b.ListKeyDown(disc::ListKey::Down, false, false, false);
    }
    state.counters["keys_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * (kItems - 1)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HoldDownThrough500Items)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
