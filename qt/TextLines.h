#pragma once

#include <QStringView>
#include <functional>
#include <vector>

// The program lays text out itself rather than with the toolkit's layout (QTextLayout), which
// is not linear in the text: it breaks a word wider than a line after measuring the rest of the
// word again for every line (a 40,000-character word took 0.3 s, and each doubling about five
// times as long), and it shapes a paragraph whole, where a long run of characters that take no
// room costs time with the square of its length. Qt's word wrap for a text drawn in a rectangle
// does not break such a word at all. Here each line costs a few measurements of about a line's
// characters, each measurement at most kLongestLine characters, shaped in short pieces
// (TextAdvance).

namespace disc {

// The most characters a line holds; a wrapped line with more starts another. Wider than any
// window whatever the characters, unless most of them take no room (soft hyphens, joiners,
// marks), of which a line then holds no more than this.
inline constexpr int kLongestLine = 4096;

// One line of a text: its characters [start, start + length).
struct TextLine {
    int start = 0;
    int length = 0;
};

// The width in pixels of the characters [start, start + length) of the text being split.
using MeasureSpan = std::function<int(int start, int length)>;

// Splits `text` into lines at '\n'; with wrapWidth >= 0 also at spaces, so that each line fits
// in wrapWidth pixels: as many whole words (with the spaces before them) as fit, and a word wider
// than the line is cut where the line is full (at least one character a line, never between the
// two halves of a surrogate pair); a line is also full at kLongestLine characters. Spaces at a
// wrap are dropped.
//
// A line's width is taken to grow with its characters. Each line is found with a few
// measurements of about a line's characters (where the widths of its characters measured alone
// predict it, then checked), so the time is linear in the text's length however long its words.
std::vector<TextLine> SplitTextLines(QStringView text, int wrapWidth, const MeasureSpan& measure);

} // namespace disc
