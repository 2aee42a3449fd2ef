/*
 * Encodes RGB32 images into the word stream of RunLengthRows and wraps a stream as a picture.
 * encodeRuns emits a repeat word for rows that match the row above, and otherwise encodeRow's runs
 * and literals. RunLengthPicture validates and indexes the words through RunLengthRows, either
 * borrowing them or keeping a moved-in vector. toImage, and decodeRuns through it, expands every
 * row into a new image.
 */
#include "artwork/RunLengthImage.h"

#include <algorithm>
#include <cstring>

namespace disc::artwork::detail {
namespace {

// Shorter runs cost no less than a literal.
constexpr int kShortestRun = 3;

// Counts equal pixels starting at `from`; the result is at least 1.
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
            words.push_back(kRunRun | std::uint32_t(run));
            words.push_back(row[x]);
            x += run;
            continue;
        }
        const int start = x;
        // A literal grows until a run of three or more begins or the row ends: pixels A B C C C
        // give literal 2 (A B), then run 3 of C.
        while (x < width && runLength(row, x, width) < kShortestRun)
            ++x;
        words.push_back(kRunLiteral | std::uint32_t(x - start));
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
        // The y > 0 test keeps the first row from being a repeat, since a repeat copies the row
        // above and the first row has none.
        while (y + repeats < image.height() && y > 0 &&
               std::memcmp(image.constScanLine(y + repeats), image.constScanLine(y - 1),
                           std::size_t(width) * sizeof(QRgb)) == 0)
            ++repeats;
        if (repeats > 0) {
            words.push_back(kRunRepeat | std::uint32_t(repeats));
            y += repeats;
            continue;
        }
        encodeRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), width, words);
        ++y;
    }
    return words;
}

RunLengthPicture::RunLengthPicture(std::span<const std::uint32_t> words, QSize size)
    : rows_(words, size.width(), size.height()) {}

// owned_ is declared before rows_, so it already holds the words when rows_ takes its span over
// them.
RunLengthPicture::RunLengthPicture(std::vector<std::uint32_t> words, QSize size)
    : owned_(std::move(words)), rows_(owned_, size.width(), size.height()) {
    // A null picture cannot decode anything, so the words it would have kept are dropped.
    if (rows_.isNull())
        owned_.clear();
}

QImage RunLengthPicture::toImage() const {
    if (isNull())
        return {};
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y)
        decodeRow(y, 0, image.width(), reinterpret_cast<QRgb*>(image.scanLine(y)));
    return image;
}

QImage decodeRuns(std::span<const std::uint32_t> words, QSize size) {
    return RunLengthPicture(words, size).toImage();
}

} // namespace disc::artwork::detail
