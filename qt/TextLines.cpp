#include "qt/TextLines.h"

#include <QHash>
#include <algorithm>

namespace disc {

namespace {

// Characters a line is expected to hold before any line is measured, and at least.
constexpr int kFirstExpected = 16;
constexpr int kLeastExpected = 2;

// The last index in [0, count) at which `fitsAt` holds, or -1; `fitsAt` holds up to some index
// and not after it. Searched outwards from `guess` in growing steps, then halving: a good guess
// costs two calls, a bad one a few more (logarithmic in its distance).
template <typename FitsAt> int LastFitting(int count, int guess, const FitsAt& fitsAt) {
    if (count <= 0)
        return -1;
    guess = std::clamp(guess, 0, count - 1);
    int fitting = -1;    // known to fit
    int tooWide = count; // known not to fit (or past the end)
    if (fitsAt(guess)) {
        fitting = guess;
        for (int step = 1; fitting + step < tooWide; step *= 2) {
            if (!fitsAt(fitting + step)) {
                tooWide = fitting + step;
                break;
            }
            fitting += step;
        }
    } else {
        tooWide = guess;
        for (int step = 1; tooWide - step > fitting; step *= 2) {
            if (fitsAt(tooWide - step)) {
                fitting = tooWide - step;
                break;
            }
            tooWide -= step;
        }
    }
    while (tooWide - fitting > 1) {
        const int middle = fitting + (tooWide - fitting) / 2;
        (fitsAt(middle) ? fitting : tooWide) = middle;
    }
    return fitting;
}

class LineSplitter {
  public:
    LineSplitter(QStringView text, int wrapWidth, const MeasureSpan& measure)
        : m_text(text), m_wrapWidth(wrapWidth), m_measure(measure) {}

    std::vector<TextLine> split() {
        const int size = static_cast<int>(m_text.size());
        int paragraphStart = 0;
        while (paragraphStart <= size) {
            int paragraphEnd = static_cast<int>(m_text.indexOf(u'\n', paragraphStart));
            if (paragraphEnd < 0)
                paragraphEnd = size;
            if (m_wrapWidth < 0 || paragraphStart == paragraphEnd)
                m_lines.push_back({paragraphStart, paragraphEnd - paragraphStart});
            else
                wrapParagraph(paragraphStart, paragraphEnd);
            paragraphStart = paragraphEnd + 1;
        }
        return std::move(m_lines);
    }

  private:
    bool fits(int start, int end) const {
        return end - start <= kLongestLine && m_measure(start, end - start) <= m_wrapWidth;
    }
    bool isSpace(int i) const { return m_text[i] == u' '; }

    void wrapParagraph(int pos, int end) {
        while (pos < end) {
            int lineEnd = predictedLineEnd(pos, end);
            if (lineEnd < 0) {
                const int over = firstEndTooWide(pos, end);
                if (over < 0) {
                    m_lines.push_back({pos, end - pos});
                    return;
                }
                lineEnd = lastFittingWordEnd(pos, over);
                if (lineEnd < 0)
                    lineEnd = cutInWord(pos, over, m_expected);
            }
            m_lines.push_back({pos, lineEnd - pos});
            // The next line most likely holds about as much as this full one.
            if (lineEnd < end)
                m_expected = std::max(kLeastExpected, lineEnd - pos);
            pos = lineEnd;
            while (pos < end && isSpace(pos))
                ++pos;
        }
    }

    // The width of one character measured alone, remembered for each character met; a surrogate
    // pair is measured whole, on its first half.
    int characterWidth(int i) {
        const bool pairStart =
            m_text[i].isHighSurrogate() && i + 1 < m_text.size() && m_text[i + 1].isLowSurrogate();
        if (m_text[i].isLowSurrogate() && i > 0 && m_text[i - 1].isHighSurrogate())
            return 0;
        const char32_t c =
            pairStart ? QChar::surrogateToUcs4(m_text[i], m_text[i + 1]) : m_text[i].unicode();
        const auto found = m_characterWidths.constFind(c);
        if (found != m_characterWidths.cend())
            return *found;
        const int width = m_measure(i, pairStart ? 2 : 1);
        m_characterWidths.insert(c, width);
        return width;
    }

    // Where the line starting at `pos` ends, found with two or three measurements where the
    // widths of its characters measured alone predict it (kerning moves a line by a pixel or
    // two); -1 when the prediction proved wrong.
    int predictedLineEnd(int pos, int end) {
        // Characters are taken until they are predicted to be too wide by a margin, at `limit`,
        // or until far more than a line was expected to hold (characters that measure little
        // alone may be wide together), or one more than a line can hold.
        const int margin = 2 + m_wrapWidth / 16;
        const int scanLength = std::min(4 * m_expected + 64, kLongestLine + 1);
        const int scanEnd = end - pos > scanLength ? pos + scanLength : end;
        m_wordEnds.clear();
        int guess = 0;          // the last word end predicted to fit
        int cutGuess = pos + 1; // the last cut predicted to fit
        int predicted = 0;
        int limit = pos;
        auto isWordEnd = [&](int i) { return i == end || (isSpace(i) && !isSpace(i - 1)); };
        while (limit < scanEnd && predicted <= m_wrapWidth + margin) {
            predicted += characterWidth(limit);
            ++limit;
            if (predicted <= m_wrapWidth)
                cutGuess = limit;
            if (isWordEnd(limit)) {
                if (predicted <= m_wrapWidth)
                    guess = static_cast<int>(m_wordEnds.size());
                m_wordEnds.push_back(limit);
            }
        }
        const int count = static_cast<int>(m_wordEnds.size());
        const int last = LastFitting(count, guess, [&](int i) { return fits(pos, m_wordEnds[i]); });
        if (last >= 0) {
            // Past the last word end taken lies one too wide: the next in the list, or one at or
            // beyond `limit`, which is too wide when `limit` is.
            const int lineEnd = m_wordEnds[last];
            const bool nextKnownTooWide = last + 1 < count || lineEnd == end;
            if (nextKnownTooWide || (lineEnd != limit && !fits(pos, limit)))
                return lineEnd;
            return -1;
        }
        // No whole word fits: the first one is cut, within `limit`, near where predicted unless
        // that is far from what lines held so far.
        const int predictedCut = cutGuess - pos;
        const bool plausible = predictedCut >= m_expected / 2 && predictedCut <= 2 * m_expected;
        const int cut = cutInWord(pos, limit + 1, plausible ? predictedCut : m_expected);
        return cut == limit && cut > pos + 1 ? -1 : cut;
    }

    // An end past which nothing fits on the line starting at `pos`: a little more than a line is
    // expected to hold, doubled until too wide; -1 when the rest of the paragraph fits.
    int firstEndTooWide(int pos, int end) const {
        const int first = m_expected + m_expected / 4 + 2;
        for (int length = first;; length = length > (end - pos) / 2 ? end - pos : 2 * length) {
            const int probeEnd = pos + std::min(length, end - pos);
            if (!fits(pos, probeEnd))
                return probeEnd;
            if (probeEnd == end)
                return -1;
        }
    }

    // The end of the last whole word (spaces before it included) that fits before `over`, or -1.
    int lastFittingWordEnd(int pos, int over) {
        m_wordEnds.clear();
        int guess = 0;
        for (int scan = pos; scan < over;) {
            int wordEnd = scan;
            while (wordEnd < over && isSpace(wordEnd))
                ++wordEnd;
            while (wordEnd < over && !isSpace(wordEnd))
                ++wordEnd;
            // A word reaching `over` is too wide, or its end lies beyond.
            if (wordEnd == over)
                break;
            if (wordEnd - pos <= m_expected)
                guess = static_cast<int>(m_wordEnds.size());
            m_wordEnds.push_back(wordEnd);
            scan = wordEnd;
        }
        const int last = LastFitting(static_cast<int>(m_wordEnds.size()), guess,
                                     [&](int i) { return fits(pos, m_wordEnds[i]); });
        return last < 0 ? -1 : m_wordEnds[last];
    }

    // Not even the first word fits: it is cut where the line is full, after at least one
    // character so the layout always advances, and never after a space.
    int cutInWord(int pos, int over, int expected) const {
        int highest = pos + 1;
        while (highest + 1 < over && !isSpace(highest))
            ++highest;
        // Cuts after pos + 2 ... highest characters; after pos + 1 when none fits.
        const int count = highest - (pos + 1);
        const int last =
            LastFitting(count, expected - 2, [&](int i) { return fits(pos, pos + 2 + i); });
        int cut = pos + 2 + last;
        // Keep a surrogate pair together: back off one, or take both when it is all there is.
        if (cut < static_cast<int>(m_text.size()) && m_text[cut].isLowSurrogate() &&
            m_text[cut - 1].isHighSurrogate())
            cut += cut - 1 > pos ? -1 : 1;
        return cut;
    }

    QStringView m_text;
    int m_wrapWidth;
    const MeasureSpan& m_measure;
    int m_expected = kFirstExpected;
    std::vector<int> m_wordEnds;
    QHash<char32_t, int> m_characterWidths;
    std::vector<TextLine> m_lines;
};

} // namespace

std::vector<TextLine> SplitTextLines(QStringView text, int wrapWidth, const MeasureSpan& measure) {
    return LineSplitter(text, wrapWidth, measure).split();
}

} // namespace disc
