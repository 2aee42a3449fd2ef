#include "RunLengthImage.h"

#include <algorithm>
#include <cstring>

namespace disc::artwork::detail {
namespace {

constexpr std::uint32_t kKindMask = 0xC000'0000;
constexpr std::uint32_t kCountMask = ~kKindMask;
constexpr std::uint32_t kLiteral = 0x0000'0000;
constexpr std::uint32_t kRun = 0x4000'0000;
constexpr std::uint32_t kRepeat = 0x8000'0000;
// Shorter runs cost no less than a literal.
constexpr int kShortestRun = 3;

int runLength(const QRgb* row, int from, int width) {
    int end = from + 1;
    while (end < width && row[end] == row[from])
        ++end;
    return end - from;
}

void encodeRow(const QRgb* row, int width, std::vector<std::uint32_t>& words) {
    int x = 0;
    while (x < width) {
        const int run = runLength(row, x, width);
        if (run >= kShortestRun) {
            words.push_back(kRun | std::uint32_t(run));
            words.push_back(row[x]);
            x += run;
            continue;
        }
        const int start = x;
        while (x < width && runLength(row, x, width) < kShortestRun)
            ++x;
        words.push_back(kLiteral | std::uint32_t(x - start));
        words.insert(words.end(), row + start, row + x);
    }
}

} // namespace

std::vector<std::uint32_t> encodeRuns(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    std::vector<std::uint32_t> words;
    for (int y = 0; y < image.height();) {
        int repeats = 0;
        while (y + repeats < image.height() && y > 0 &&
               std::memcmp(image.constScanLine(y + repeats), image.constScanLine(y - 1),
                           std::size_t(width) * sizeof(QRgb)) == 0)
            ++repeats;
        if (repeats > 0) {
            words.push_back(kRepeat | std::uint32_t(repeats));
            y += repeats;
            continue;
        }
        encodeRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), width, words);
        ++y;
    }
    return words;
}

QImage decodeRuns(std::span<const std::uint32_t> words, QSize size) {
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto width = std::uint32_t(size.width());
    const auto height = std::uint32_t(size.height());
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits();
    std::size_t at = 0;
    for (std::uint32_t y = 0; y < height;) {
        if (at == words.size())
            return {};
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        if ((words[at] & kKindMask) == kRepeat) {
            const std::uint32_t rows = words[at++] & kCountMask;
            if (y == 0 || rows == 0 || rows > height - y)
                return {};
            for (std::uint32_t r = 0; r < rows; ++r, ++y)
                std::memcpy(bits + y * stride, bits + (y - 1) * stride, width * sizeof(QRgb));
            continue;
        }
        for (std::uint32_t x = 0; x < width;) {
            if (at == words.size())
                return {};
            const std::uint32_t op = words[at++];
            const std::uint32_t count = op & kCountMask;
            if (count == 0 || count > width - x)
                return {};
            const std::size_t left = words.size() - at;
            switch (op & kKindMask) {
            case kLiteral:
                if (left < count)
                    return {};
                std::copy_n(words.data() + at, count, row + x);
                at += count;
                break;
            case kRun:
                if (left < 1)
                    return {};
                std::fill_n(row + x, count, words[at++]);
                break;
            default:
                return {};
            }
            x += count;
        }
        ++y;
    }
    if (at != words.size())
        return {};
    return image;
}

} // namespace disc::artwork::detail
