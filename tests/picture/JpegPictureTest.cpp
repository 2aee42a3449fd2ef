/*
 * Tests JpegPicture against pictures made by EncodeJpeg and then damaged byte by byte with
 * FindMarker and SegmentEnd. FromBytes and Load read only the header, and refuse bad headers with
 * a JpegError carrying libjpeg's code. The first Decode fills a DecodedImage and caches it. An
 * error found while decoding is thrown once; later calls return the partial image without
 * throwing. A frame too large to decode is refused as OutOfMemory before any large allocation,
 * which AllocationProbe measures.
 */
#include "picture/JpegPicture.h"
#include "picture/JpegError.h"
#include "tests/picture/AllocationProbe.h"
#include "tests/picture/JpegTestImages.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>
// clang-format off: jpeglib.h needs <cstdio> first, jerror.h needs jpeglib.h
#include <jerror.h>
#include <jpeglib.h>
// clang-format on

namespace disc {
namespace {

using test::EncodeJpeg;
using test::JpegKind;
using test::JpegSpec;

// The error numbers the program shows are those of libjpeg's v6b interface.
static_assert(JERR_INPUT_EMPTY == 42 && JERR_NO_IMAGE == 51 && JERR_NO_SOI == 53);
// The load-error cases below give these codes as plain numbers, so this pins them to libjpeg's
// names.
static_assert(JERR_SOF_NO_SOS == 59 && JERR_SOF_UNSUPPORTED == 60 && JWRN_JPEG_EOF == 120);

// Pattern samples give the decode something more varied to compare than a flat colour.
std::string Pattern(const JpegSpec& spec) {
    return EncodeJpeg(spec, test::PatternSamples(spec));
}

// Red above, blue below: shows which rows a damaged decode kept.
const JpegSpec kTwoColours{JpegKind::Rgb, 64, 64};
// Samples are interleaved RGB, and half of 64 × 64 × 3 = 12288 is 6144, exactly 32 rows, so rows
// 32 to 63 change from (220, 20, 20) to (20, 20, 220).
std::string TwoColours() {
    std::vector<std::uint8_t> samples = test::FlatSamples(kTwoColours, {220, 20, 20});
    const std::size_t half = samples.size() / 2;
    for (std::size_t i = half; i < samples.size(); i += 3) {
        samples[i] = 20;
        samples[i + 2] = 220;
    }
    return EncodeJpeg(kTwoColours, samples);
}

// Offset is y rows of BytesPerRow bytes plus x pixels of `channels` bytes; the returned vector has
// one entry per channel.
std::vector<int> PixelAt(const DecodedImage& image, int x, int y) {
    const auto* p = image.pixels.data() + y * image.BytesPerRow() + x * image.channels;
    return std::vector<int>(p, p + image.channels);
}

// Lossy coding moves samples a little, so colours are compared within a tolerance, channel by
// channel.
void ExpectNear(const std::vector<int>& actual, const std::vector<int>& expected, int tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

// --- Pictures that decode ---

struct PlainCase {
    const char* name;
    JpegSpec spec;
};

// Gives each parameter's name in gtest failure output instead of a byte dump.
void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegDecodesLikeLibjpeg : public testing::TestWithParam<PlainCase> {};

// Same bytes as plain libjpeg with default settings: no changed DCT method or upsampling.
TEST_P(JpegDecodesLikeLibjpeg, HeaderThenIdenticalPixels) {
    const JpegSpec& spec = GetParam().spec;
    const std::string jpeg = Pattern(spec);
    auto picture = JpegPicture::FromBytes(jpeg);
    EXPECT_EQ(picture.Width(), spec.width);
    EXPECT_EQ(picture.Height(), spec.height);
    EXPECT_EQ(picture.IsGreyscale(), spec.kind == JpegKind::Grey);
    // FromBytes has read only the header, so no pixels exist yet.
    EXPECT_FALSE(picture.IsDecoded());

    const DecodedImage& image = picture.Decode();
    const DecodedImage plain = test::PlainLibjpegDecode(jpeg);
    EXPECT_EQ(image.width, spec.width);
    EXPECT_EQ(image.height, spec.height);
    EXPECT_EQ(image.channels, spec.kind == JpegKind::Grey ? 1 : 3);
    EXPECT_EQ(image.rowsDecoded, spec.height);
    EXPECT_EQ(image.pixels, plain.pixels);
    // The second Decode must return the cached image, not decode again.
    EXPECT_EQ(&picture.Decode(), &image) << "decoded again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegDecodesLikeLibjpeg,
                         testing::Values(PlainCase{"Rgb", {JpegKind::Rgb, 67, 45}},
                                         PlainCase{"Grey", {JpegKind::Grey, 67, 45}},
                                         PlainCase{"ProgressiveRgb", {JpegKind::Rgb, 67, 45, true}},
                                         PlainCase{"ProgressiveGrey",
                                                   {JpegKind::Grey, 67, 45, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CmykCase {
    const char* name;
    JpegKind kind;
    bool keepAdobeMarker;
    std::vector<int> rgb;
};

void PrintTo(const CmykCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegCmyk : public testing::TestWithParam<CmykCase> {};

// Stored samples (64, 255, 128, 128). Adobe's inverted CMYK: R = C * K / 255 etc.
// Without an Adobe marker the samples are plain ink amounts.
TEST_P(JpegCmyk, BecomesRgb) {
    const auto& c = GetParam();
    const JpegSpec spec{c.kind, 32, 16};
    // With the Adobe inversion, R = 64 × 128 / 255 ≈ 32, G = 255 × 128 / 255 = 128, and B = 128 ×
    // 128 / 255 ≈ 64. As plain ink, R = 191 × 127 / 255 ≈ 95, G = 0, and B = 127 × 127 / 255 ≈ 63.
    std::string jpeg = EncodeJpeg(spec, test::FlatSamples(spec, {64, 255, 128, 128}));
    if (!c.keepAdobeMarker) {
        // Removes the whole APP14 (0xEE) segment, which holds the Adobe marker, so the samples are
        // read as plain ink amounts.
        const std::size_t app14 = test::FindMarker(jpeg, 0xEE);
        ASSERT_NE(app14, std::string::npos);
        jpeg.erase(app14, test::SegmentEnd(jpeg, app14) - app14);
    }
    auto picture = JpegPicture::FromBytes(jpeg);
    EXPECT_FALSE(picture.IsGreyscale());
    const DecodedImage& image = picture.Decode();
    ASSERT_EQ(image.channels, 3);
    // Checking the first and last pixel shows the conversion holds across the whole flat picture.
    ExpectNear(PixelAt(image, 0, 0), c.rgb, 3);
    ExpectNear(PixelAt(image, 31, 15), c.rgb, 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegCmyk,
                         testing::Values(CmykCase{"AdobeCmyk", JpegKind::Cmyk, true, {32, 128, 64}},
                                         CmykCase{"AdobeYcck", JpegKind::Ycck, true, {32, 128, 64}},
                                         CmykCase{"PlainCmyk", JpegKind::Cmyk, false, {95, 0, 63}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Data cut inside the scan is only a warning: the rest of the picture is grey.
TEST(JpegDamage, FileEndingInsideTheScanDecodesWithoutError) {
    const std::string jpeg = TwoColours();
    // Keeps only the bytes up to the middle of the first scan.
    auto picture = JpegPicture::FromBytes(jpeg.substr(0, test::MiddleOfFirstScan(jpeg)));
    const DecodedImage& image = picture.Decode();
    // All 64 rows count as decoded even though the data stopped partway.
    EXPECT_EQ(image.rowsDecoded, 64);
    ExpectNear(PixelAt(image, 0, 0), {220, 20, 20}, 4);
    // The bottom right lies beyond the cut data, so it is filled with mid grey.
    EXPECT_EQ(PixelAt(image, 63, 63), (std::vector<int>{128, 128, 128}));
}

// --- Pictures refused at load: the header is read at once ---

struct LoadErrorCase {
    const char* name;
    std::function<std::string()> bytes;
    int code;
};

void PrintTo(const LoadErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegLoadError : public testing::TestWithParam<LoadErrorCase> {};

TEST_P(JpegLoadError, ReportsLibjpegCode) {
    const auto& c = GetParam();
    // Every refused case must throw at FromBytes itself, with the code also spelled in the message
    // as "JPEG error #N".
    try {
        JpegPicture::FromBytes(c.bytes());
        FAIL() << "loaded";
    } catch (const JpegError& e) {
        EXPECT_EQ(e.code(), c.code);
        EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(c.code));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegLoadError,
    testing::Values(
        LoadErrorCase{"ZeroBytes", [] { return std::string(); }, 42},
        LoadErrorCase{"Text", [] { return std::string("Just a line of text.\r\n"); }, 53},
        LoadErrorCase{"SoiOnly", [] { return std::string("\xFF\xD8", 2); }, 51},
        LoadErrorCase{"CutBeforeScan",
                      [] {
                          // A default spec; the cut keeps everything before the first scan marker
                          // (0xDA), leaving a frame header with no scan.
                          const std::string jpeg = Pattern({});
                          return jpeg.substr(0, test::FindMarker(jpeg, 0xDA));
                      },
                      59},
        LoadErrorCase{"LosslessProcess",
                      [] {
                          std::string jpeg = Pattern({});
                          // FindMarker gives the position of the 0xFF byte, so +1 is the marker
                          // code. This changes the frame marker from 0xC0 to 0xC3, the lossless
                          // process.
                          jpeg[test::FindMarker(jpeg, 0xC0) + 1] = char(0xC3);
                          return jpeg;
                      },
                      60},
        LoadErrorCase{"TwoComponents", [] { return Pattern({JpegKind::TwoComponents}); },
                      JERR_CONVERSION_NOTIMPL}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Pictures whose damage shows only while decoding ---

struct DecodeErrorCase {
    const char* name;
    std::function<std::string()> bytes;
    int code;
    int rowsDecoded;
};

void PrintTo(const DecodeErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegDecodeError : public testing::TestWithParam<DecodeErrorCase> {};

TEST_P(JpegDecodeError, ReportedOnceAndPartialImageKept) {
    const auto& c = GetParam();
    // These bytes pass the header check; only Decode finds the damage.
    auto picture = JpegPicture::FromBytes(c.bytes());
    try {
        picture.Decode();
        FAIL() << "no error";
    } catch (const JpegError& e) {
        EXPECT_EQ(e.code(), c.code);
        EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(c.code));
    }
    const DecodedImage* image = nullptr;
    // The error has been reported already, so the second call must give the kept image without
    // throwing.
    ASSERT_NO_THROW(image = &picture.Decode());
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);
    // The buffer always has the full size of the picture, however few rows were decoded.
    EXPECT_EQ(image->pixels.size(), 64u * 64 * 3);
    EXPECT_EQ(image->rowsDecoded, c.rowsDecoded);
    // The bottom right is never reached in any case, so it stays grey. The top left is red only
    // when rows came out before the error.
    EXPECT_EQ(PixelAt(*image, 63, 63), (std::vector<int>{128, 128, 128}));
    if (c.rowsDecoded > 0)
        ExpectNear(PixelAt(*image, 0, 0), {220, 20, 20}, 4);
    else
        EXPECT_EQ(PixelAt(*image, 0, 0), (std::vector<int>{128, 128, 128}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegDecodeError,
    testing::Values(
        // The scan stops at the marker (a warning, grey from there); the broken segment that
        // follows is an error, found after all rows were put out.
        DecodeErrorCase{"BrokenSegmentInsideScan",
                        [] {
                            std::string jpeg = TwoColours();
                            // Puts a marker and a length field that libjpeg reports as
                            // JERR_BAD_LENGTH into the scan data.
                            jpeg.insert(test::MiddleOfFirstScan(jpeg),
                                        std::string("\xFF\xC4\x00\x03\x00", 5));
                            return jpeg;
                        },
                        JERR_BAD_LENGTH, 64},
        // A progressive picture is read whole before the first row comes out.
        DecodeErrorCase{"BrokenLaterScanOfProgressive",
                        [] {
                            JpegSpec spec = kTwoColours;
                            spec.progressive = true;
                            std::string jpeg = EncodeJpeg(spec, test::FlatSamples(spec, {0, 0, 0}));
                            // The third scan marker, since FindMarker counts from 0. Byte 5 after
                            // it is the first component selector (FF DA, two length bytes,
                            // component count, selector).
                            const std::size_t sos = test::FindMarker(jpeg, 0xDA, 2);
                            // rowsDecoded stays 0 because the scans are buffered whole before any
                            // row is put out.
                            jpeg[sos + 5] = char(77); // component id the frame lacks
                            return jpeg;
                        },
                        JERR_BAD_COMPONENT_ID, 0},
        // Each scan walks the whole picture: thousands of them are refused, not waited for.
        DecodeErrorCase{"EndlessScans",
                        [] {
                            JpegSpec spec = kTwoColours;
                            spec.progressive = true;
                            std::string jpeg = EncodeJpeg(spec, test::FlatSamples(spec, {0, 0, 0}));
                            const std::size_t eoi = test::FindMarker(jpeg, 0xD9);
                            std::size_t last = 0;
                            // Walks the scan markers until none is left; `last` ends at the final
                            // scan.
                            for (int n = 0; test::FindMarker(jpeg, 0xDA, n) != std::string::npos;
                                 ++n)
                                last = test::FindMarker(jpeg, 0xDA, n);
                            // From the final scan marker up to the end-of-image marker, so the
                            // copy includes the scan's data.
                            const std::string scan = jpeg.substr(last, eoi - last);
                            // Each copy goes in before the end-of-image marker; the copies are
                            // identical, so their order does not matter.
                            for (int n = 0; n < 1000; ++n)
                                jpeg.insert(eoi, scan);
                            return jpeg;
                        },
                        JERR_BAD_SCAN_SCRIPT, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Pictures too big to decode ---

TEST(JpegSize, HeaderDeclaringHugePictureIsOutOfMemoryBeforeAnyLargeAllocation) {
    // The frame now declares 65000 × 65000. Even at 3 bytes a pixel that is about 12.7 GB.
    const std::string bomb = test::WithFrameSize(Pattern({}), 65000, 65000);
    test::TempDir folder;
    const auto file = folder.Write("bomb.jpg", bomb);
    // Made after the bomb string and the file exist, so their own allocations are not counted.
    const test::AllocationProbe probe;
    // Both entry points, from memory and from a file, must refuse it the same way.
    for (const auto& load : std::vector<std::function<void()>>{
             [&] { JpegPicture::FromBytes(bomb); }, [&] { JpegPicture::Load(file); }}) {
        try {
            load();
            FAIL() << "loaded";
        } catch (const OutOfMemory& e) {
            EXPECT_STREQ(e.what(), "Out of memory");
        }
    }
    // 1 << 20 is 1 MiB: no step may have tried to allocate anything near the picture's size.
    EXPECT_LT(probe.Largest(), 1u << 20);
}

TEST(JpegSize, LoadReadsOnlyTheHeader) {
    // 10000 × 10000 × 3 is 300 MB of pixels, so any pixel buffer would far exceed the 1 MiB bound
    // below.
    const std::string big = test::WithFrameSize(Pattern({}), 10000, 10000);
    const test::AllocationProbe probe;
    // Unlike the 65000 frame, this size is accepted at load.
    const auto picture = JpegPicture::FromBytes(big);
    EXPECT_EQ(picture.Width(), 10000);
    EXPECT_FALSE(picture.IsDecoded());
    // Loading must not allocate for pixels; that happens only in Decode.
    EXPECT_LT(probe.Largest(), 1u << 20);
}

} // namespace
} // namespace disc
