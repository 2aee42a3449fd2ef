/*
 * Makes JPEG test files with libjpeg's compressor and finds byte offsets inside them so tests can
 * damage them. FlatSamples or PatternSamples build interleaved samples of width × height ×
 * components bytes. EncodeJpeg compresses those samples into memory, and PlainLibjpegDecode gives
 * the reference decode. FindMarker walks the segments and entropy data, and MiddleOfFirstScan and
 * WithFrameSize use it to pick offsets or rewrite the frame size. No state is shared between
 * calls.
 */
#include "tests/picture/JpegTestImages.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
// clang-format off: jpeglib.h needs <cstdio> first
#include <jpeglib.h>
// clang-format on

namespace disc::test {

namespace {

// The Ycck kind passes samples in as CMYK, and EncodeJpeg then asks for YCCK storage. JCS_UNKNOWN
// makes libjpeg store the two components without any colour conversion.
J_COLOR_SPACE InputSpace(JpegKind kind) {
    switch (kind) {
    case JpegKind::Rgb:
        return JCS_RGB;
    case JpegKind::Grey:
        return JCS_GRAYSCALE;
    case JpegKind::Cmyk:
    case JpegKind::Ycck:
        return JCS_CMYK;
    case JpegKind::TwoComponents:
        return JCS_UNKNOWN;
    }
    return JCS_UNKNOWN;
}

// at() throws std::out_of_range past the end, so walking a truncated file throws instead of
// reading beyond the string.
std::uint8_t Byte(const std::string& s, std::size_t i) {
    return std::uint8_t(s.at(i));
}

// These markers carry no length field (TEM, SOI, EOI, RST0–RST7), so the walk steps only two bytes
// past them.
bool IsStandalone(std::uint8_t code) {
    return code == 0x01 || code == 0xD8 || code == 0xD9 || (code >= 0xD0 && code <= 0xD7);
}

} // namespace

int ComponentsOf(JpegKind kind) {
    switch (kind) {
    case JpegKind::Rgb:
        return 3;
    case JpegKind::Grey:
        return 1;
    case JpegKind::Cmyk:
    case JpegKind::Ycck:
        return 4;
    case JpegKind::TwoComponents:
        return 2;
    }
    return 0;
}

// The colour's size is used as the components per pixel; for example, 64 × 48 with a 3-byte colour
// gives 9216 bytes.
std::vector<std::uint8_t> FlatSamples(const JpegSpec& spec,
                                      const std::vector<std::uint8_t>& colour) {
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < spec.width * spec.height; ++i)
        samples.insert(samples.end(), colour.begin(), colour.end());
    return samples;
}

std::vector<std::uint8_t> PatternSamples(const JpegSpec& spec) {
    const int components = ComponentsOf(spec.kind);
    std::vector<std::uint8_t> samples;
    samples.reserve(std::size_t(spec.width) * spec.height * components);
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            // Each component gets its own slopes, and the XOR term adds fine detail; for x=1, y=2,
            // c=0: 3 + 10 + (3 & 15) = 16.
            for (int c = 0; c < components; ++c)
                samples.push_back(std::uint8_t((x * (3 + c) + y * (5 - c) + ((x ^ y) & 15)) & 255));
        }
    }
    return samples;
}

// jpeg_std_error installs libjpeg's default handler, which ends the process on a fatal error
// rather than returning.
std::string EncodeJpeg(const JpegSpec& spec, const std::vector<std::uint8_t>& samples) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the buffer itself and fills buffer and size at
    // jpeg_finish_compress; the buffer is released with free below.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(spec.width);
    cinfo.image_height = JDIMENSION(spec.height);
    cinfo.input_components = ComponentsOf(spec.kind);
    cinfo.in_color_space = InputSpace(spec.kind);
    // jpeg_set_defaults reads in_color_space to choose the stored colour space, so the input
    // fields must be set first.
    jpeg_set_defaults(&cinfo);
    if (spec.kind == JpegKind::Ycck)
        jpeg_set_colorspace(&cinfo, JCS_YCCK);
    jpeg_set_quality(&cinfo, spec.quality, TRUE);
    if (spec.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // Samples must hold height rows of this many bytes, row after row.
    const std::size_t rowBytes = std::size_t(spec.width) * cinfo.input_components;
    while (cinfo.next_scanline < cinfo.image_height) {
        // JSAMPROW is a non-const pointer, hence the cast.
        auto* row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * rowBytes);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The encoded bytes are copied out before the buffer is freed.
    std::string jpeg(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return jpeg;
}

DecodedImage PlainLibjpegDecode(const std::string& jpeg) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    DecodedImage image;
    image.width = int(cinfo.output_width);
    image.height = int(cinfo.output_height);
    image.channels = cinfo.output_components;
    // The buffer is sized for every row up front, and each scanline is written straight into its
    // place.
    image.pixels.resize(image.BytesPerRow() * image.height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.pixels.data() + cinfo.output_scanline * image.BytesPerRow();
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    image.rowsDecoded = image.height;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

// n counts the matches still to skip: with n = 1, the first match brings n to 0 and the second is
// returned.
std::size_t FindMarker(const std::string& jpeg, std::uint8_t code, int n) {
    std::size_t at = 2; // past SOI
    while (at + 1 < jpeg.size()) {
        // Landing on any other byte means the segment lengths led the walk astray.
        if (Byte(jpeg, at) != 0xFF)
            throw std::logic_error("not at a marker");
        const std::uint8_t found = Byte(jpeg, at + 1);
        if (found == code && n-- == 0)
            return at;
        if (found == 0xD9)
            break;
        // After SOS, SegmentEnd gives the first byte of entropy-coded data, which the loop below
        // skips over.
        at = IsStandalone(found) ? at + 2 : SegmentEnd(jpeg, at);
        if (found != 0xDA)
            continue;
        // Entropy-coded data: a marker is an 0xFF not followed by a stuffed 0 or an RSTn.
        while (at + 1 < jpeg.size() &&
               !(Byte(jpeg, at) == 0xFF && Byte(jpeg, at + 1) != 0 &&
                 !(Byte(jpeg, at + 1) >= 0xD0 && Byte(jpeg, at + 1) <= 0xD7)))
            ++at;
    }
    return std::string::npos;
}

// The big-endian length counts its own two bytes but not the marker's; for example, length bytes
// 00 11 at offset 100 give 100 + 2 + 17 = 119.
std::size_t SegmentEnd(const std::string& jpeg, std::size_t offset) {
    return offset + 2 + (std::size_t(Byte(jpeg, offset + 2)) << 8) + Byte(jpeg, offset + 3);
}

// The midpoint lies between the end of the first SOS header and EOI.
std::size_t MiddleOfFirstScan(const std::string& jpeg) {
    const std::size_t sos = FindMarker(jpeg, 0xDA);
    const std::size_t begin = SegmentEnd(jpeg, sos);
    const std::size_t end = FindMarker(jpeg, 0xD9);
    std::size_t middle = (begin + end) / 2;
    // Moving forward past any 0xFF keeps the offset from splitting a stuffed byte or marker from
    // its 0xFF.
    while (Byte(jpeg, middle - 1) == 0xFF)
        ++middle;
    return middle;
}

// A SOF segment is marker (2), length (2), precision (1), then big-endian height and width, hence
// offsets 5 to 8.
std::string WithFrameSize(std::string jpeg, int width, int height) {
    std::size_t sof = FindMarker(jpeg, 0xC0);
    // Progressive files carry SOF2 instead of SOF0.
    if (sof == std::string::npos)
        sof = FindMarker(jpeg, 0xC2);
    jpeg.at(sof + 5) = char(height >> 8);
    jpeg.at(sof + 6) = char(height & 255);
    jpeg.at(sof + 7) = char(width >> 8);
    jpeg.at(sof + 8) = char(width & 255);
    return jpeg;
}

} // namespace disc::test
