/*
 * Encodes RGB32 images into the word stream that RunLengthImage.h describes, and decodes it back.
 * encodeRuns emits one repeat operation for rows equal to the row above, and codes every other row
 * as runs and literals. RunLengthPicture checks a stream once in index() and records where each
 * row's operations start. decodeRow then relies on that check and does no bounds checks of its
 * own; toImage and decodeRuns decode every row through it.
 */
#include "assets/RunLengthImage.h"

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

// Example: pixels A A B C C C give literal 3, A, A, B, then run 3, C. The pair A A is too short to
// be a run, so it joins the literal, which ends where a run of three begins.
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
        // Every row in the group is compared with row y - 1, the last row before the group; the
        // first row never repeats.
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

RunLengthPicture::RunLengthPicture(std::span<const std::uint32_t> words, QSize size)
    : words_(words), size_(size) {
    if (!index())
        *this = RunLengthPicture();
}

RunLengthPicture::RunLengthPicture(std::vector<std::uint32_t> words, QSize size)
    : owned_(std::move(words)), words_(owned_), size_(size) {
    if (!index())
        *this = RunLengthPicture();
}

// Walks the whole stream once, checking that it spells exactly size_ pixels, and notes where
// each row starts, so that drawing can decode any row without reading those above it.
bool RunLengthPicture::index() {
    // Streams longer than kCountMask words are refused, which also keeps every row offset within
    // 32 bits.
    if (size_.isEmpty() || words_.size() > kCountMask)
        return false;
    const auto width = std::uint32_t(size_.width());
    const auto height = std::uint32_t(size_.height());
    std::vector<std::uint32_t> rows;
    rows.reserve(height);
    std::size_t at = 0;
    while (rows.size() < height) {
        if (at == words_.size())
            return false;
        if ((words_[at] & kKindMask) == kRepeat) {
            const std::uint32_t count = words_[at++] & kCountMask;
            // A repeat needs a row above and may not go past the last row. The repeated rows share
            // the offset of the row above. Example: a 2 x 3 picture coded as run 2, p, then repeat
            // 2, gives offsets 0, 0, 0.
            if (rows.empty() || count == 0 || count > height - rows.size())
                return false;
            rows.insert(rows.end(), count, rows.back());
            continue;
        }
        rows.push_back(std::uint32_t(at));
        for (std::uint32_t x = 0; x < width;) {
            if (at == words_.size())
                return false;
            const std::uint32_t op = words_[at++];
            const std::uint32_t count = op & kCountMask;
            // Each operation must fit in what is left of the row, so every row spells exactly
            // width pixels.
            if (count == 0 || count > width - x)
                return false;
            const std::size_t left = words_.size() - at;
            switch (op & kKindMask) {
            case kLiteral:
                if (left < count)
                    return false;
                at += count;
                break;
            case kRun:
                if (left < 1)
                    return false;
                ++at;
                break;
            // A repeat inside a row, or the unused fourth kind, makes the stream invalid.
            default:
                return false;
            }
            x += count;
        }
    }
    // Words left over after the last row make the stream invalid.
    if (at != words_.size())
        return false;
    rowOps_ = std::move(rows);
    return true;
}

void RunLengthPicture::decodeRow(int y, int left, int width, QRgb* out) const {
    const std::uint32_t* op = words_.data() + rowOps_[std::size_t(y)];
    const int right = left + width;
    // Operations are walked from the row's start, so the cost grows with left; the loop stops once
    // x reaches right. Example: left 3 and width 2 over run 4, p then literal 3: the run fills
    // out[0] and the literal's first pixel goes to out[1].
    for (int x = 0; x < right;) {
        const int count = int(*op & kCountMask);
        const bool run = (*op & kKindMask) == kRun;
        ++op;
        // The part of this operation's pixels that falls in [left, right).
        const int from = std::max(x, left);
        const int to = std::min(x + count, right);
        if (from < to) {
            if (run)
                std::fill_n(out + (from - left), to - from, *op);
            else
                std::copy_n(op + (from - x), to - from, out + (from - left));
        }
        op += run ? 1 : count;
        x += count;
    }
}

QImage RunLengthPicture::toImage() const {
    if (isNull())
        return {};
    QImage image(size_, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < size_.height(); ++y)
        decodeRow(y, 0, size_.width(), reinterpret_cast<QRgb*>(image.scanLine(y)));
    return image;
}

// Views the words without copying them, so they need only live for this call.
QImage decodeRuns(std::span<const std::uint32_t> words, QSize size) {
    return RunLengthPicture(words, size).toImage();
}

} // namespace disc::artwork::detail
