/*
 * Checks a run-length word stream against a width and height and records where each row's
 * operations begin, then decodes any span of a row from that record. The constructor runs index
 * once and falls back to the null state when it fails. decodeRow therefore relies on every
 * operation it reaches being well formed and within the row.
 */
#include "artwork/RunLengthRows.h"

#include <algorithm>

namespace disc::artwork::detail {

RunLengthRows::RunLengthRows(std::span<const std::uint32_t> words, int width, int height)
    : words_(words), width_(width), height_(height) {
    if (!index())
        *this = RunLengthRows();
}

// Walks the whole stream once, checking that it spells exactly width x height pixels, and notes
// where each row starts, so that drawing can decode any row without reading those above it.
bool RunLengthRows::index() {
    // Capping the word count at kRunCountMask keeps every offset stored in the 32-bit row table in
    // range.
    if (width_ <= 0 || height_ <= 0 || words_.size() > kRunCountMask)
        return false;
    const auto width = std::uint32_t(width_);
    const auto height = std::uint32_t(height_);
    std::vector<std::uint32_t> rows;
    rows.reserve(height);
    std::size_t at = 0;
    while (rows.size() < height) {
        if (at == words_.size())
            return false;
        if ((words_[at] & kRunKindMask) == kRunRepeat) {
            const std::uint32_t count = words_[at++] & kRunCountMask;
            // A repeat needs a row above it and must not overrun the height: with 10 rows and 8
            // done, counts 1 and 2 pass and 3 fails.
            if (rows.empty() || count == 0 || count > height - rows.size())
                return false;
            // Repeated rows share the offset of the row they copy, so decoding them reads the same
            // operations.
            rows.insert(rows.end(), count, rows.back());
            continue;
        }
        rows.push_back(std::uint32_t(at));
        for (std::uint32_t x = 0; x < width;) {
            if (at == words_.size())
                return false;
            const std::uint32_t op = words_[at++];
            const std::uint32_t count = op & kRunCountMask;
            // A count is checked against the pixels left in the row, so no operation spills into
            // the next row.
            if (count == 0 || count > width - x)
                return false;
            const std::size_t left = words_.size() - at;
            switch (op & kRunKindMask) {
            case kRunLiteral:
                // A literal needs all of its pixel words before the stream ends.
                if (left < count)
                    return false;
                at += count;
                break;
            case kRunRun:
                if (left < 1)
                    return false;
                ++at;
                break;
            default:
                return false;
            }
            x += count;
        }
    }
    // Words left over after the last row also make the stream invalid.
    if (at != words_.size())
        return false;
    rowOps_ = std::move(rows);
    return true;
}

void RunLengthRows::decodeRow(int y, int left, int count, std::uint32_t* out) const {
    const std::uint32_t* op = words_.data() + rowOps_[std::size_t(y)];
    const int right = left + count;
    // Walks the operations from the row's start, skipping pixels before left and stopping at
    // right. With run 5 of p then literal 3, left 3 and count 4, the run fills out[0..1] and the
    // literal copies its first two pixels to out[2..3].
    for (int x = 0; x < right;) {
        const int opCount = int(*op & kRunCountMask);
        const bool run = (*op & kRunKindMask) == kRunRun;
        ++op;
        // The part of this operation's pixels that falls in [left, right).
        const int from = std::max(x, left);
        const int to = std::min(x + opCount, right);
        if (from < to) {
            if (run)
                std::fill_n(out + (from - left), to - from, *op);
            else
                std::copy_n(op + (from - x), to - from, out + (from - left));
        }
        // Steps over the operation's pixel words: one for a run, opCount for a literal.
        op += run ? 1 : opCount;
        x += opCount;
    }
}

} // namespace disc::artwork::detail
