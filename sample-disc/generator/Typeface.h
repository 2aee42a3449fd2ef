#pragma once

#include "sample-disc/generator/Canvas.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace disc::sample {

// A TrueType font read from its file: outlines as the font defines them (no hinting, no
// scaling by the font engine), laid out and filled by Canvas. No other font can stand in.
class Typeface {
  public:
    // Throws std::runtime_error when the file is not a font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // UTF-8 text wrapped at spaces and centred in the box (in units), at the largest pixel
    // size up to `largest` that fits; at the smallest size, lines that do not fit are left out.
    void DrawText(Canvas& canvas, std::string_view utf8, int x, int y, int w, int h, int largest,
                  Colour colour) const;

  private:
    struct Point {
        int x2, y2; // doubled font units, so that implied points between controls are whole
        bool onCurve;
    };
    struct Glyph {
        std::vector<std::vector<Point>> contours;
        int advance;
    };

    const Glyph& GlyphOf(char32_t c) const;
    int Advance(std::u32string_view text, int pixelSize) const; // in units
    int Scaled(int64_t fontUnits, int pixelSize) const;         // in units
    void AddGlyph(Path& path, const Glyph& glyph, int x, int baseline, int pixelSize) const;
    std::vector<std::u32string> Wrap(const std::u32string& text, int width, int pixelSize) const;

    void* library_ = nullptr; // FreeType's; kept out of this header
    void* face_ = nullptr;
    int unitsPerEm_ = 0, ascender_ = 0, descender_ = 0;
    mutable std::map<char32_t, Glyph> glyphs_;
};

} // namespace disc::sample
