#pragma once

#include <QStringView>
#include <functional>
#include <vector>

namespace disc {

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
// two halves of a surrogate pair). Spaces at a wrap are dropped.
//
// A line's width is taken to grow with its characters. Each line is found with a few
// measurements of about a line's characters (where the widths of its characters measured alone
// predict it, then checked), so the time is linear in the text's length however long its words.
std::vector<TextLine> SplitTextLines(QStringView text, int wrapWidth, const MeasureSpan& measure);

} // namespace disc
