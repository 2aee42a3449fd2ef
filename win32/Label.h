#pragma once

#include "win32/TextWrap.h"
#include "window/WindowLayout.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace disc::win32 {

// A transparent caption label drawn with DrawTextA in the window's font: a single "&" is not
// drawn and underlines the character after it (the mnemonic rule; no DT_NOPREFIX). How it
// takes its size follows its mode in the window table:
//  - sized to its text: measured with DrawTextA's DT_CALCRECT (an empty caption as one space),
//    at most its maximum width; a caption is measured and drawn as far as it can show, its
//    first kLongestLine bytes;
//  - wrapped to its width: keeps its width and takes the height of its lines;
//  - a fixed box: keeps its size, its lines centred.
// Wrapped lines are found once for each caption, style and width (WrapCaption): DrawText's own
// word break takes time with the square of the text's length under Wine (a megabyte took half
// a minute), so each line is laid out here and drawn on its own, and a paint draws only the
// lines it reaches.
class Label {
  public:
    explicit Label(const layout::ControlSpec& spec);

    // Each returns whether anything changed; setting the value a label has is no change.
    bool SetCaption(std::string_view cp1251);
    bool SetStyle(FontStyle style);
    bool SetColour(Rgb colour);

    const std::string& Caption() const { return caption_; }
    FontStyle Style() const { return style_; }
    Rgb Colour() const { return colour_; }

    // The size the label takes, measured again, where its size now is `current`.
    SIZE Measure(SIZE current);
    // Draws it with its top-left corner at `bounds`' (which has its size); `clip` is what
    // needs drawing.
    void Draw(HDC dc, const RECT& bounds, const RECT& clip);

  private:
    HFONT Font() const;
    std::string_view Shown() const;
    const std::vector<TextLine>& Lines(int width);

    layout::LabelMode mode_;
    int pixelSize_;
    FontStyle style_;
    Rgb colour_;
    int maxWidth_;
    std::string caption_;
    std::vector<TextLine> lines_; // of a wrapping label, for linesWidth_
    int linesWidth_ = -1;
};

// A colour of the window table as GDI takes it.
COLORREF ToColorRef(Rgb colour);

} // namespace disc::win32
