#include "picture/JpegDecoder.h"

#include "picture/JpegError.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>
// clang-format off: jpeglib.h needs <cstdio> first, jerror.h needs jpeglib.h
#include <jerror.h>
#include <jpeglib.h>
// clang-format on

namespace disc {

namespace {

// libjpeg's own buffers (for a progressive picture: all its DCT coefficients, about twice the
// pixel count per component) stay under this; past it libjpeg stops with
// JERR_NO_BACKING_STORE rather than allocating.
constexpr long kMaxLibjpegMemory = 768L * 1024 * 1024;

// Every scan of a progressive picture walks the whole picture, so a small file with thousands
// of empty scans could keep the decoder busy for minutes. Real files have about ten.
constexpr int kMaxScans = 500;

// Everything below the setjmp line is plain C data: longjmp skips no destructor, and the
// state lives in memory reached through pointers, so no local is clobbered.

struct ErrorManager {
    jpeg_error_mgr pub; // first: libjpeg's err pointer is a pointer to the whole
    std::jmp_buf jump;
};

struct Session {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    jpeg_progress_mgr progress;
};

void JumpOut(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void PrintNothing(j_common_ptr) {}

void CountWarning(j_common_ptr cinfo, int level) {
    if (level < 0)
        ++cinfo->err->num_warnings;
}

void LimitScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        ERREXIT(cinfo, JERR_BAD_SCAN_SCRIPT);
}

void Prepare(Session* s) {
    s->cinfo.err = jpeg_std_error(&s->errors.pub);
    s->errors.pub.error_exit = JumpOut;
    s->errors.pub.output_message = PrintNothing;
    s->errors.pub.emit_message = CountWarning;
}

void OpenAndReadHeader(Session* s, const unsigned char* data, unsigned long size) {
    jpeg_create_decompress(&s->cinfo);
    s->cinfo.mem->max_memory_to_use = kMaxLibjpegMemory;
    jpeg_mem_src(&s->cinfo, data, size);
    jpeg_read_header(&s->cinfo, TRUE);
}

struct HeaderJob {
    const unsigned char* data;
    unsigned long size;
    unsigned width, height;
    J_COLOR_SPACE colorSpace;
    bool adobe;
    bool failed;
    int errorCode;
};

void ReadHeaderSteps(Session* s, HeaderJob* job) {
    OpenAndReadHeader(s, job->data, job->size);
    job->width = s->cinfo.image_width;
    job->height = s->cinfo.image_height;
    job->colorSpace = s->cinfo.jpeg_color_space;
    job->adobe = s->cinfo.saw_Adobe_marker;
}

// Adobe's CMYK is stored inverted, so a stored value is the amount of light left: multiplying
// it by the inverted black gives the RGB value. Plain CMYK is inverted first.
void ConvertCmykRow(const unsigned char* cmyk, unsigned char* rgb, int width, bool inverted) {
    const auto times = [](unsigned a, unsigned b) {
        const unsigned t = a * b + 128;
        return static_cast<unsigned char>((t + (t >> 8)) >> 8); // a * b / 255, rounded
    };
    const unsigned flip = inverted ? 0 : 255;
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const unsigned k = cmyk[3] ^ flip;
        rgb[0] = times(cmyk[0] ^ flip, k);
        rgb[1] = times(cmyk[1] ^ flip, k);
        rgb[2] = times(cmyk[2] ^ flip, k);
    }
}

struct DecodeJob {
    const unsigned char* data;
    unsigned long size;
    unsigned char* pixels; // width * height * channels
    int width, height, channels;
    unsigned char* cmykRow; // width * 4 for a CMYK picture, else null
    bool invertedCmyk;
    int rowsDecoded;
    bool failed;
    int errorCode;
};

void DecodeSteps(Session* s, DecodeJob* job) {
    j_decompress_ptr cinfo = &s->cinfo;
    OpenAndReadHeader(s, job->data, job->size);
    s->progress.progress_monitor = LimitScans;
    cinfo->progress = &s->progress;
    const bool cmyk = job->cmykRow != nullptr;
    cinfo->out_color_space = job->channels == 1 ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);
    // Cannot happen (the header came from the same bytes); guards the buffer all the same.
    if (int(cinfo->output_width) != job->width || int(cinfo->output_height) != job->height ||
        cinfo->output_components != (cmyk ? 4 : job->channels))
        ERREXIT(cinfo, JERR_BAD_STATE);

    const std::size_t bytesPerRow = std::size_t(job->width) * std::size_t(job->channels);
    while (cinfo->output_scanline < cinfo->output_height) {
        unsigned char* out = job->pixels + cinfo->output_scanline * bytesPerRow;
        JSAMPROW row = cmyk ? job->cmykRow : out;
        // The memory source never suspends; a stall would loop forever, so stop instead.
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            ERREXIT(cinfo, JERR_CANT_SUSPEND);
        if (cmyk)
            ConvertCmykRow(job->cmykRow, out, job->width, job->invertedCmyk);
        job->rowsDecoded = int(cinfo->output_scanline);
    }
    jpeg_finish_decompress(cinfo);
}

// The one place that catches libjpeg's errors: runs `steps` on a fresh session and, when
// libjpeg gives up, records its message code in the job (which has `failed` and `errorCode`).
template <typename Job> void RunSession(void (*steps)(Session*, Job*), Job* job) {
    Session s{};
    Prepare(&s);
    if (setjmp(s.errors.jump)) {
        job->failed = true;
        job->errorCode = s.errors.pub.msg_code;
        jpeg_destroy_decompress(&s.cinfo);
        return;
    }
    steps(&s, job);
    jpeg_destroy_decompress(&s.cinfo);
}

const unsigned char* Data(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

std::uint64_t DecodedBytes(const JpegHeader& header) {
    return std::uint64_t(header.width) * std::uint64_t(header.height) *
           std::uint64_t(header.channels);
}

void ThrowJpegFailure(int code) {
    if (code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE)
        throw OutOfMemory();
    throw JpegError(code);
}

JpegHeader ReadJpegHeader(std::string_view bytes) {
    HeaderJob job{};
    job.data = Data(bytes);
    job.size = bytes.size();
    RunSession(&ReadHeaderSteps, &job);
    if (job.failed)
        ThrowJpegFailure(job.errorCode);

    JpegHeader header;
    header.width = int(job.width);
    header.height = int(job.height);
    switch (job.colorSpace) {
    case JCS_GRAYSCALE:
        header.channels = 1;
        break;
    case JCS_YCbCr:
    case JCS_RGB:
        header.channels = 3;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        header.channels = 3;
        header.cmyk = true;
        header.invertedCmyk = job.adobe;
        break;
    default: // 2 or 5+ components: libjpeg has no way to RGB for these
        throw JpegError(JERR_CONVERSION_NOTIMPL);
    }
    if (DecodedBytes(header) > kMaxDecodedBytes)
        throw OutOfMemory();
    return header;
}

JpegDecodeResult DecodeJpeg(std::string_view bytes, const JpegHeader& header) {
    if (DecodedBytes(header) > kMaxDecodedBytes)
        throw OutOfMemory();
    JpegDecodeResult result;
    DecodedImage& image = result.image;
    std::vector<unsigned char> cmykRow;
    try {
        image.pixels.resize(DecodedBytes(header));
        cmykRow.resize(header.cmyk ? std::size_t(header.width) * 4 : 0);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
    image.width = header.width;
    image.height = header.height;
    image.channels = header.channels;

    DecodeJob job{};
    job.data = Data(bytes);
    job.size = bytes.size();
    job.pixels = image.pixels.data();
    job.width = header.width;
    job.height = header.height;
    job.channels = header.channels;
    job.cmykRow = header.cmyk ? cmykRow.data() : nullptr;
    job.invertedCmyk = header.invertedCmyk;
    RunSession(&DecodeSteps, &job);

    image.rowsDecoded = job.rowsDecoded;
    if (job.failed) {
        std::fill(image.pixels.begin() + std::ptrdiff_t(job.rowsDecoded * image.BytesPerRow()),
                  image.pixels.end(), kMissingPixelGrey);
        result.failed = true;
        result.errorCode = job.errorCode;
    }
    return result;
}

} // namespace disc
