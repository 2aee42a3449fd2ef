// Laying out and drawing caption labels with texts far longer than any screen: a description
// that is one word, a description of many words, scrolling it, captions of megabytes blinking,
// and list slotLabels refilled with huge names as on Down.
// Run: build/bench/TextLayoutBench (offscreen; no display needed)

#include "qt/CaptionLabel.h"
#include "qt/Fonts.h"
#include "qt/SkinScrollBar.h"
#include "qt/SkinScrollBox.h"
#include "qt/TextAdvance.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using disc::CaptionLabel;

constexpr int kDescriptionWidth = 267;

// Made-up words of random letters, 1 to longestWord letters each, or one word when longestWord
// is 0; the same text for the same arguments.
QString MadeUpText(qsizetype length, int longestWord, quint32 seed = 7) {
    QString text;
    text.reserve(length + 16);
    auto next = [&seed](quint32 range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    while (text.size() < length) {
        const quint32 letters = longestWord > 0 ? 1 + next(longestWord) : length;
        for (quint32 n = letters; n > 0 && text.size() < length; --n)
            text += QChar(u'a' + next(26));
        if (text.size() < length)
            text += u' ';
    }
    return text;
}

// Resident memory of the process now, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

std::unique_ptr<CaptionLabel> DescriptionLabel() {
    auto label = std::make_unique<CaptionLabel>(disc::WindowFont(11));
    label->setSizeMode(CaptionLabel::SizeMode::WrapToWidth);
    label->setLabelWidth(kDescriptionWidth);
    return label;
}

void Wrap(benchmark::State& state, int longestWord) {
    const auto label = DescriptionLabel();
    quint64 shaped = 0;
    quint32 seed = 0;
    QString text;
    for (auto _ : state) {
        // A text not measured before, as a new selection brings.
        state.PauseTiming();
        text = MadeUpText(state.range(0), longestWord, ++seed);
        const quint64 shapedBefore = disc::TextAdvanceShapedCharacters();
        state.ResumeTiming();
        label->setCaption(text); // laid out once here
        benchmark::DoNotOptimize(label->height());
        shaped += disc::TextAdvanceShapedCharacters() - shapedBefore;
    }
    state.counters["shaped_per_char"] =
        double(shaped) / double(state.iterations()) / double(text.size());
    state.counters["lines"] = double(label->height() / QFontMetrics(disc::WindowFont(11)).height());
    state.counters["rss_MiB"] = ResidentMiB();
    state.SetComplexityN(state.range(0));
}

void BM_WrapOneLongWord(benchmark::State& state) {
    Wrap(state, 0);
}
BENCHMARK(BM_WrapOneLongWord)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_WrapWords(benchmark::State& state) {
    Wrap(state, 12);
}
BENCHMARK(BM_WrapWords)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Characters that take no room: soft hyphens only (kind 0), the one such character a catalogue
// in Windows-1251 can hold; or (kind 1) soft hyphens, zero-width spaces, joiners, combining
// marks, direction marks and byte-order marks in random order. A new text for each seed.
QString NoRoomText(qsizetype length, int kind, quint32 seed) {
    if (kind == 0)
        return QString(length, QChar(QChar::SoftHyphen));
    static const char16_t mixed[] = {0x00AD, 0x200B, 0x200D, 0x0301, 0x200F,
                                     0x200E, 0x202E, 0x202C, 0xFEFF};
    QString text(length, Qt::Uninitialized);
    for (QChar& c : text) {
        seed = seed * 1103515245u + 12345u;
        c = QChar(mixed[(seed >> 16) % std::size(mixed)]);
    }
    return text;
}

// Selecting an item whose description is made of such characters: laid out, and the box's first
// 200 pixels painted.
void BM_SelectNoRoomDescription(benchmark::State& state) {
    const auto label = DescriptionLabel();
    QImage image(kDescriptionWidth, 200, QImage::Format_ARGB32_Premultiplied);
    quint64 shaped = 0;
    quint32 seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        label->setCaption(QString()); // a soft hyphen text is the same each time
        const QString text = NoRoomText(state.range(0), static_cast<int>(state.range(1)), ++seed);
        const quint64 shapedBefore = disc::TextAdvanceShapedCharacters();
        state.ResumeTiming();
        label->setCaption(text);
        label->render(&image, QPoint(), QRegion(0, 0, kDescriptionWidth, 200));
        shaped += disc::TextAdvanceShapedCharacters() - shapedBefore;
    }
    state.counters["shaped_per_char"] =
        double(shaped) / double(state.iterations()) / double(state.range(0));
    state.counters["lines"] = double(label->height() / QFontMetrics(disc::WindowFont(11)).height());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelectNoRoomDescription)
    ->ArgsProduct({{65'536, 1'048'576, 2'097'152}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A description in its scrolling box with its bar, as the window holds it.
class ScrolledDescription {
  public:
    explicit ScrolledDescription(const QString& text) {
        window_.resize(400, 300);
        box_ = new disc::SkinScrollBox(&window_);
        box_->setGeometry(10, 10, 277, 200);
        auto* bar = new disc::SkinScrollBar(&window_);
        bar->setGeometry(290, 10, 15, 200);
        CaptionLabel* label = DescriptionLabel().release(); // the box takes it
        box_->setContent(label, QPoint(6, 5));
        box_->setScrollBar(bar);
        label->setCaption(text);
        image_ = QImage(box_->size(), QImage::Format_ARGB32_Premultiplied);
    }

    // One arrow step down (back to the top past the end), painted.
    void StepDown() {
        const int next = box_->scrollOffset() + disc::SkinScrollBox::kLineStep;
        box_->scrollTo(next > box_->maximumScrollOffset() ? 0 : next);
        box_->render(&image_);
    }

  private:
    QWidget window_;
    disc::SkinScrollBox* box_ = nullptr; // owned by window_
    QImage image_;
};

// One arrow step down a 10 MB description in its box, painted.
void BM_ScrollHugeDescription(benchmark::State& state) {
    ScrolledDescription description(MadeUpText(state.range(0), 12));
    const quint64 shapedBefore = disc::TextAdvanceShapedCharacters();
    for (auto _ : state)
        description.StepDown();
    state.counters["shaped_chars"] = double(disc::TextAdvanceShapedCharacters() - shapedBefore);
    state.counters["rss_MiB"] = ResidentMiB();
}
BENCHMARK(BM_ScrollHugeDescription)->Arg(10'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

// One arrow step down a description of a million characters that take no room, in random order:
// every line in view is as long as a line may be.
void BM_ScrollNoRoomDescription(benchmark::State& state) {
    ScrolledDescription description(NoRoomText(1'048'576, 1, 1));
    for (auto _ : state)
        description.StepDown();
}
BENCHMARK(BM_ScrollNoRoomDescription)->Unit(benchmark::kMillisecond);

// One blink of a sub-item caption: the colour changes and the label is painted again.
void BM_BlinkHugeCaption(benchmark::State& state) {
    CaptionLabel label(disc::WindowFont(11, true));
    label.setCaption(MadeUpText(state.range(0), 12));
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    bool light = false;
    for (auto _ : state) {
        light = !light;
        label.setTextColor(light ? Qt::white : Qt::darkBlue);
        label.render(&image);
    }
    state.counters["rss_MiB"] = ResidentMiB();
}
BENCHMARK(BM_BlinkHugeCaption)
    ->Arg(100)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(3'000'000)
    ->Unit(benchmark::kMicrosecond);

// Down through a list of 60 names: the 25 slots refilled from the next name on and painted.
void DownThroughNames(benchmark::State& state, const std::vector<std::string>& names) {
    constexpr int kSlots = 25;
    const int count = static_cast<int>(names.size());
    QWidget panel;
    panel.resize(800, 600);
    std::vector<CaptionLabel*> slotLabels;
    for (int k = 0; k < kSlots; ++k) {
        auto* slot = new CaptionLabel(disc::WindowFont(11), &panel);
        slot->setMaximumCaptionWidth(590);
        slot->move(192, 60 + 17 * k);
        slotLabels.push_back(slot);
    }
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    int top = 0;
    for (auto _ : state) {
        top = (top + 1) % count;
        for (int k = 0; k < kSlots; ++k)
            slotLabels[k]->setCaptionBytes(names[(top + k) % count]);
        panel.render(&image);
    }
}

// Down in a list of 60 names of the given bytes: 25 slotLabels take the name of their neighbour.
void BM_DownThroughHugeNames(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i)
        names.push_back(std::to_string(i) + std::string(state.range(0), 'a' + i % 26));
    DownThroughNames(state, names);
    state.counters["rss_MiB"] = ResidentMiB();
}
BENCHMARK(BM_DownThroughHugeNames)
    ->Arg(100)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// Down in a list of 60 names each a megabyte of soft hyphens and a number.
void BM_DownThroughSoftHyphenNames(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i)
        names.push_back(std::string(1'000'000, '\xAD') + std::to_string(i));
    DownThroughNames(state, names);
}
BENCHMARK(BM_DownThroughSoftHyphenNames)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
