#pragma once

#include <string>
#include <string_view>

namespace disc {

// A NUL in a caption (a catalogue name may hold one) is drawn as this mark, and read as it: the
// text a screen reader is given cannot carry a NUL, and would end there.
inline constexpr char16_t kNulMark = u'\u25A1'; // WHITE SQUARE

// How a label draws its caption (the mnemonic rule): a single "&" is not drawn and underlines
// the character after it (a trailing one underlines nothing), "&&" draws one "&", and "\r\n" or
// a lone "\r" breaks the line as "\n" does. Screen readers read names by the same rule. It
// holds alike for Windows-1251 bytes and UTF-16 units: `draw(unit)` is called for each unit
// drawn, in order, and `underline()` before the one a marker underlines.
template <class Unit, class Draw, class Underline>
void ForEachDrawnUnit(std::basic_string_view<Unit> caption, Draw draw, Underline underline) {
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const Unit c = caption[i];
        if (c == Unit('&')) {
            if (i + 1 == caption.size())
                break;
            if (caption[i + 1] == Unit('&')) {
                draw(Unit('&'));
                ++i;
            } else {
                underline();
            }
        } else if (c == Unit('\r')) {
            draw(Unit('\n'));
            if (i + 1 < caption.size() && caption[i + 1] == Unit('\n'))
                ++i;
        } else {
            draw(c);
        }
    }
}

// Whether a caption is drawn otherwise than it reads.
template <class Unit> bool ChangesWhenDrawn(std::basic_string_view<Unit> caption) {
    return caption.find(Unit('&')) != caption.npos || caption.find(Unit('\r')) != caption.npos;
}

// The caption as drawn.
template <class Unit> std::basic_string<Unit> CaptionAsDrawn(std::basic_string_view<Unit> caption) {
    std::basic_string<Unit> drawn;
    drawn.reserve(caption.size());
    ForEachDrawnUnit(
        caption, [&drawn](Unit c) { drawn += c; }, [] {});
    return drawn;
}

} // namespace disc
