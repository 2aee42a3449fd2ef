/*
 * Creates the window's fonts on demand and caches each one, with its measured metrics, for the
 * program's life. WindowFont looks a font up by height and style, and on a miss creates and
 * measures it. MetricsOf finds those metrics again from the handle WindowFont returned, and both
 * share one map and the single measuring DC.
 */
#include "win32/Fonts.h"

#include <map>
#include <memory>
#include <tuple>

namespace disc::win32 {

namespace {

// Frees a cached font when the static map is destroyed.
struct FontDeleter {
    void operator()(HFONT font) const { ::DeleteObject(font); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct Made {
    FontHandle font;
    FontMetrics metrics;
};

std::map<std::tuple<int, bool, bool>, Made>& Fonts() {
    static std::map<std::tuple<int, bool, bool>, Made> fonts;
    return fonts;
}

FontMetrics Measure(HFONT font) {
    FontMetrics metrics;
    const HDC dc = MeasuringDc();
    const HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW text{};
    ::GetTextMetricsW(dc, &text);
    metrics.lineHeight = text.tmHeight; // DrawText's line step without external leading
    // The bytes as DrawTextA reads them: in the character set of the font.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        SIZE size{};
        ::GetTextExtentPoint32A(dc, &c, 1, &size);
        metrics.advance[static_cast<std::size_t>(byte)] = size.cx;
    }
    ::SelectObject(dc, old);
    return metrics;
}

} // namespace

HFONT WindowFont(int pixelHeight, bool bold, bool underline) {
    auto& fonts = Fonts();
    const auto key = std::make_tuple(pixelHeight, bold, underline);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        // A negative height asks for the characters' height, as the window's design gives it.
        FontHandle font(::CreateFontW(-pixelHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                                      underline, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                      DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
        const FontMetrics metrics = Measure(font.get());
        found = fonts.emplace(key, Made{std::move(font), metrics}).first;
    }
    return found->second.font.get();
}

const FontMetrics& MetricsOf(HFONT font) {
    // A linear search over the cache; a handle that WindowFont did not make gets all-zero metrics,
    // including a line height of 0.
    for (const auto& [key, made] : Fonts()) {
        if (made.font.get() == font)
            return made.metrics;
    }
    static const FontMetrics none;
    return none;
}

HDC MeasuringDc() {
    static const HDC dc = ::CreateCompatibleDC(nullptr);
    return dc;
}

} // namespace disc::win32
