/*
 * Draws and sizes caption labels whose text is held as Windows-1251 bytes. The setters report
 * whether anything changed, and changing the caption or style drops the cached wrapped lines so
 * the next Lines call wraps again; a colour change needs no rewrap. Measure and Draw both get
 * their font from Font, which returns WindowFont's cached font. In the wrapping modes both also go
 * through Lines, so a label measured and drawn at the same width is wrapped only once.
 */
#include "win32/Label.h"

#include "text/CaptionText.h"
#include "win32/Fonts.h"

#include <algorithm>

namespace disc::win32 {

namespace {

// How DrawTextA is asked to draw or measure a single line: left or centred, from the top,
// mnemonic markers drawn as underlines.
constexpr UINT kLineFormat = DT_SINGLELINE | DT_TOP | DT_NOCLIP;

// Selects a font into a DC for one scope and puts the previous object back on the way out, early
// returns included.
class SelectedFont {
  public:
    SelectedFont(HDC dc, HFONT font) : dc_(dc), old_(::SelectObject(dc, font)) {}
    ~SelectedFont() { ::SelectObject(dc_, old_); }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

  private:
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace

COLORREF ToColorRef(Rgb colour) {
    if (colour == layout::kWindowText)
        return ::GetSysColor(COLOR_WINDOWTEXT);
    // Unpacks a 0xRRGGBB value: 0x336699 gives red 0x33, green 0x66, blue 0x99.
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

Label::Label(const layout::ControlSpec& spec)
    : mode_(spec.labelMode),
      pixelSize_(spec.font.pixelSize), style_{spec.font.bold, spec.font.underline},
      colour_(spec.colour), maxWidth_(spec.maxWidth), caption_(layout::StoredCaption(spec)) {}

bool Label::SetCaption(std::string_view cp1251) {
    if (cp1251 == caption_)
        return false;
    caption_.assign(cp1251);
    // -1 matches no width, which forces a rewrap on the next Lines call.
    linesWidth_ = -1;
    return true;
}

bool Label::SetStyle(FontStyle style) {
    if (style == style_)
        return false;
    style_ = style;
    linesWidth_ = -1;
    return true;
}

bool Label::SetColour(Rgb colour) {
    if (colour == colour_)
        return false;
    colour_ = colour;
    return true;
}

HFONT Label::Font() const {
    return WindowFont(pixelSize_, style_.bold, style_.underline);
}

std::string_view Label::Shown() const {
    return std::string_view(caption_).substr(0, kLongestLine);
}

const std::vector<TextLine>& Label::Lines(int width) {
    // Rewraps only when the width differs from the last one; shrink_to_fit gives back the spare
    // capacity of a possibly long line list.
    if (linesWidth_ != width) {
        lines_ = WrapCaption(caption_, width, MetricsOf(Font()).advance);
        lines_.shrink_to_fit();
        linesWidth_ = width;
    }
    return lines_;
}

SIZE Label::Measure(SIZE current) {
    switch (mode_) {
    case layout::LabelMode::AutoSize: {
        // An empty caption still takes the size of one space, as the classic label did.
        std::string_view text = Shown();
        if (CaptionAsDrawn(text).empty())
            text = " ";
        const HDC dc = MeasuringDc();
        SelectedFont selected(dc, Font());
        RECT r{0, 0, 0, 0};
        ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, kLineFormat | DT_CALCRECT);
        int width = r.right - r.left;
        // A maximum width of 0 or less means no limit.
        if (maxWidth_ > 0)
            width = std::min(width, maxWidth_);
        return {width, r.bottom - r.top};
    }
    case layout::LabelMode::WrapToWidth: {
        const auto lineCount = static_cast<long long>(Lines(current.cx).size());
        // At least one line tall, so an empty wrapped caption still gets a line's height; the cap
        // keeps a huge line count within LONG.
        const long long height = std::max(1LL, lineCount) * MetricsOf(Font()).lineHeight;
        return {current.cx, static_cast<LONG>(std::min<long long>(height, 0x3FFFFFFF))};
    }
    case layout::LabelMode::FixedBox:
        break;
    }
    return current;
}

void Label::Draw(HDC dc, const RECT& bounds, const RECT& clip) {
    SelectedFont selected(dc, Font());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ToColorRef(colour_));
    if (mode_ == layout::LabelMode::AutoSize) {
        const std::string_view text = Shown();
        RECT r = bounds;
        ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, kLineFormat | DT_LEFT);
        return;
    }
    const int width = bounds.right - bounds.left;
    const std::vector<TextLine>& lines = Lines(width);
    // A font without metrics would give a line height of 0, and 1 keeps the divisions below
    // defined.
    const int lineHeight = std::max(1, MetricsOf(Font()).lineHeight);
    // Only the lines the clip reaches: a long text scrolled in its box shows a few.
    const long long first = std::max<long long>(0, (clip.top - bounds.top) / lineHeight);
    const long long last = std::min<long long>(static_cast<long long>(lines.size()) - 1,
                                               (clip.bottom - bounds.top) / lineHeight);
    const UINT align = mode_ == layout::LabelMode::FixedBox ? DT_CENTER : DT_LEFT;
    for (long long i = first; i <= last; ++i) {
        const TextLine& line = lines[static_cast<std::size_t>(i)];
        const int top = bounds.top + static_cast<int>(i) * lineHeight;
        RECT r{bounds.left, top, bounds.right, top + lineHeight};
        ::DrawTextA(dc, caption_.data() + line.start, static_cast<int>(line.length), &r,
                    kLineFormat | align);
    }
}

} // namespace disc::win32
