// The artwork the build painted must be exactly what painting gives, and the run-length coding
// must refuse a stream that does not describe its picture rather than read or write past it.
#include "artwork/PrerenderedArtwork.h"
#include "artwork/Artwork.h"
#include "artwork/PaintedArtwork.h"
#include "artwork/RunLengthImage.h"
#include "tests/artwork/GuiEnvironment.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace disc::artwork;
using namespace disc::artwork::detail;

// For each picture at 100% and 200%, the image the build stored must match a fresh paintPicture at
// percent / 100 in ratio, format and pixels.
TEST(PrerenderedArtwork, IsWhatPaintingGives) {
    for (const Picture picture : kPictures) {
        for (const int percent : {100, 200}) {
            SCOPED_TRACE(testing::Message() << pictureName(picture) << " at " << percent << "%");
            const QImage prerendered = prerenderedPicture(picture, percent);
            ASSERT_FALSE(prerendered.isNull());
            const QImage painted = paintPicture(picture, percent / 100.0);
            EXPECT_EQ(prerendered.devicePixelRatio(), painted.devicePixelRatio());
            EXPECT_EQ(prerendered.format(), painted.format());
            EXPECT_TRUE(prerendered == painted) << "the build's picture differs from painting";
        }
    }
}

TEST(PrerenderedArtwork, OtherRatiosAreLeftToPainting) {
    // Only 100% and 200% are built in; for other ratios a null image tells the caller to paint.
    EXPECT_TRUE(prerenderedPicture(Picture::Background, 150).isNull());
    EXPECT_TRUE(prerenderedPicture(Picture::MenuPlate, 300).isNull());
}

// The window draws its background from the build's coding where it lies: holding the
// picture's pixels would cost start-up two megabytes (eight at ratio 2) of memory.
TEST(PrerenderedArtwork, BackgroundIsCodedAtAFractionOfItsPixels) {
    for (const int percent : {100, 200}) {
        const PrerenderedPicture* background = findPrerendered(Picture::Background, percent);
        ASSERT_NE(background, nullptr);
        // The stream must stay under one word per three pixels, so runs and repeated rows must
        // carry most of the picture.
        const std::size_t pixels = std::size_t(background->width) * background->height;
        EXPECT_LT(background->words.size(), pixels / 3) << "at " << percent << "%";
    }
}

// Pixels are listed row by row; the vector must hold width × height entries.
QImage filled(QSize size, const std::vector<QRgb>& pixels) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, pixels[std::size_t(y * size.width() + x)]);
    return image;
}

TEST(RunLengthImage, RoundTrips) {
    // Fully opaque colours, so an RGB32 round trip keeps them unchanged.
    const QRgb a = 0xFF102030, b = 0xFFA0B0C0, c = 0xFF000000;
    const struct {
        const char* name;
        QImage image;
    } cases[] = {
        {"one pixel", filled({1, 1}, {a})},
        {"one column, rows repeated", filled({1, 4}, {a, a, b, b})},
        {"runs, literals, short runs at the ends",
         filled({9, 2}, {a, b, b, c, c, c, c, a, b, /**/ b, b, b, b, a, c, a, a, a})},
        {"repeated rows after the first and in the middle",
         filled({3, 5}, {a, b, c, a, b, c, a, b, c, c, c, c, c, c, c})},
        {"a painted picture", paintPicture(Picture::MenuPlate, 1)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<std::uint32_t> words = encodeRuns(test.image);
        const QImage decoded = decodeRuns(words, test.image.size());
        ASSERT_FALSE(decoded.isNull());
        // The input is converted because paintPicture's image may not be RGB32, which is the
        // format the decoder gives back.
        EXPECT_TRUE(decoded == test.image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(RunLengthImage, RefusesStreamsThatDoNotFitThePicture) {
    // As the cases use them, the top two bits choose the operation and the low bits carry a count:
    // a literal of n is followed by n pixels, a run of n by one pixel repeated n times, and a
    // repeat copies the previous row n times; 0xC000'0000 is not an operation.
    constexpr std::uint32_t kLiteral = 0x0000'0000, kRun = 0x4000'0000, kRepeat = 0x8000'0000;
    const QRgb p = 0xFF336699;
    // A 3 × 2 picture, so every well-formed stream covers exactly six pixels in two rows of three.
    const QSize size(3, 2);
    const struct {
        const char* name;
        std::vector<std::uint32_t> words;
    } cases[] = {
        {"nothing", {}},
        {"rows missing", {kRun | 3, p}},
        {"literal cut short", {kLiteral | 3, p, p}},
        {"run without its pixel", {kRun | 3}},
        {"run past the row end", {kRun | 4, p, kRun | 2, p}},
        {"empty run", {kRun | 0, p, kRun | 3, p, kRun | 3, p}},
        {"repeat on the first row", {kRepeat | 1, kRun | 3, p}},
        {"repeat past the last row", {kRun | 3, p, kRepeat | 2}},
        {"repeat inside a row", {kRun | 1, p, kRepeat | 1, kRun | 2, p, kRepeat | 1}},
        {"unknown operation", {0xC000'0003, p, kRepeat | 1}},
        {"words left over", {kRun | 3, p, kRepeat | 1, p}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Every malformed stream yields a null image rather than a partly filled one.
        EXPECT_TRUE(decodeRuns(test.words, size).isNull());
    }
    // The same stream is fine for the size it describes.
    EXPECT_FALSE(decodeRuns(std::vector<std::uint32_t>{kRun | 3, p, kRepeat | 1}, size).isNull());
    // A stream that fits 3 × 2 is still refused for an empty size, because the stream must
    // describe exactly its picture.
    EXPECT_TRUE(decodeRuns(std::vector<std::uint32_t>{kRun | 3, p, kRepeat | 1}, {}).isNull());
}

} // namespace
