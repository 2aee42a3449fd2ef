/*
 * Turns UTF-8 text into filled outlines on a Canvas using a TrueType font read through FreeType.
 * GlyphOf loads each character's outline once in unscaled font units, stores points doubled with
 * the implied on-curve points made explicit, and caches the result. Advance and Scaled convert
 * font units to canvas units, Wrap breaks text at spaces, and DrawText chooses a size, wraps,
 * centres and hands each glyph to AddGlyph. The object owns the FreeType library and face and
 * releases them in its destructor.
 */
#include "sample-disc/generator/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace disc::sample {

namespace {

constexpr int kSmallestSize = 7; // pixels

FT_Face Face(void* face) {
    return static_cast<FT_Face>(face);
}

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // U8_NEXT gives a negative code point for malformed input; each such code point is written
        // as '?'.
        U8_NEXT(utf8.data(), i, length, c);
        out.push_back(c < 0 ? U'?' : static_cast<char32_t>(c));
    }
    return out;
}

} // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    // If the face fails, the constructor throws before finishing and the destructor never runs, so
    // that branch frees the library itself.
    library_ = library;
    FT_Face face = nullptr;
    // Only scalable SFNT faces are accepted; anything else is released and rejected.
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 || !FT_IS_SFNT(face) ||
        !FT_IS_SCALABLE(face)) {
        if (face != nullptr)
            FT_Done_Face(face);
        FT_Done_FreeType(library);
        throw std::runtime_error("not a TrueType font: " + file.string());
    }
    face_ = face;
    unitsPerEm_ = face->units_per_EM;
    ascender_ = face->ascender;
    descender_ = face->descender;
}

Typeface::~Typeface() {
    FT_Done_Face(Face(face_));
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

const Typeface::Glyph& Typeface::GlyphOf(char32_t c) const {
    // The cache is a mutable map, so const drawing methods can fill it. Map nodes do not move when
    // others are inserted, so references returned earlier stay valid.
    if (const auto found = glyphs_.find(c); found != glyphs_.end())
        return found->second;
    FT_Face face = Face(face_);
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (index == 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        throw std::runtime_error("the font has no glyph for character " +
                                 std::to_string(static_cast<unsigned long>(c)));
    const FT_Outline& outline = face->glyph->outline;
    Glyph glyph{{}, static_cast<int>(face->glyph->metrics.horiAdvance)};
    int start = 0;
    for (int n = 0; n < outline.n_contours; ++n) {
        std::vector<Point> contour;
        for (int i = start; i <= outline.contours[n]; ++i) {
            const int tag = FT_CURVE_TAG(outline.tags[i]);
            if (tag == FT_CURVE_TAG_CUBIC)
                throw std::runtime_error("cubic curves in a TrueType font");
            // Coordinates are doubled so that a midpoint is always whole: control points at x 3
            // and 6 become 6 and 12, and their midpoint is 9, which is 4.5 font units.
            const Point p{static_cast<int>(outline.points[i].x) * 2,
                          static_cast<int>(outline.points[i].y) * 2, tag == FT_CURVE_TAG_ON};
            // Two off-curve points in a row imply an on-curve point halfway between them, and it
            // is inserted here.
            if (!p.onCurve && !contour.empty() && !contour.back().onCurve)
                contour.push_back(
                    {(contour.back().x2 + p.x2) / 2, (contour.back().y2 + p.y2) / 2, true});
            contour.push_back(p);
        }
        // contours[n] is the index of the last point of contour n, so the next contour begins one
        // point later.
        start = outline.contours[n] + 1;
        if (contour.size() < 2)
            continue;
        // The same implied midpoint is needed where the contour wraps from its last point back to
        // its first.
        if (!contour.back().onCurve && !contour.front().onCurve)
            contour.push_back({(contour.back().x2 + contour.front().x2) / 2,
                               (contour.back().y2 + contour.front().y2) / 2, true});
        const auto on =
            std::find_if(contour.begin(), contour.end(), [](const Point& p) { return p.onCurve; });
        // Rotating so the contour begins on an on-curve point gives AddGlyph a start for MoveTo
        // and keeps every curve's end on the curve.
        std::rotate(contour.begin(), on, contour.end());
        glyph.contours.push_back(std::move(contour));
    }
    return glyphs_.emplace(c, std::move(glyph)).first->second;
}

int Typeface::Advance(std::u32string_view text, int pixelSize) const {
    int64_t units = 0;
    for (const char32_t c : text)
        units += GlyphOf(c).advance;
    return Scaled(units, pixelSize);
}

int Typeface::Scaled(int64_t fontUnits, int pixelSize) const {
    // The result is fontUnits × pixelSize × kUnit ÷ unitsPerEm, rounded: an advance of 1024 in a
    // 2048-unit em at 12 pixels is 6 pixels' worth of units.
    return static_cast<int>(DivRound(fontUnits * pixelSize * kUnit, unitsPerEm_));
}

void Typeface::AddGlyph(Path& path, const Glyph& glyph, int x, int baseline, int pixelSize) const {
    // Dividing by twice the em undoes the doubling done in GlyphOf.
    const auto px = [&](int x2) {
        return x + static_cast<int>(DivRound(int64_t{x2} * pixelSize * kUnit, 2 * unitsPerEm_));
    };
    // Font y grows upward and canvas y grows downward, so y is subtracted from the baseline.
    const auto py = [&](int y2) {
        return baseline -
               static_cast<int>(DivRound(int64_t{y2} * pixelSize * kUnit, 2 * unitsPerEm_));
    };
    for (const auto& contour : glyph.contours) {
        path.MoveTo(px(contour[0].x2), py(contour[0].y2));
        // Running to contour.size() wraps to point 0 and closes the outline. An off-curve control
        // uses the next point as its end, which ++i then skips.
        for (size_t i = 1; i <= contour.size(); ++i) {
            const Point& p = contour[i % contour.size()];
            if (p.onCurve) {
                path.LineTo(px(p.x2), py(p.y2));
                continue;
            }
            const Point& end = contour[(i + 1) % contour.size()];
            path.QuadTo(px(p.x2), py(p.y2), px(end.x2), py(end.y2));
            ++i;
        }
        path.Close();
    }
}

std::vector<std::u32string> Typeface::Wrap(const std::u32string& text, int width,
                                           int pixelSize) const {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(U' ', start);
        end = end == std::u32string::npos ? text.size() : end;
        const std::u32string word = text.substr(start, end - start);
        // A word wider than the width still gets a line of its own; DrawText's width check then
        // moves to a smaller size.
        if (!lines.empty() && Advance(lines.back() + U' ' + word, pixelSize) <= width)
            lines.back() += U' ' + word;
        else if (!word.empty())
            lines.push_back(word);
        start = end + 1;
    }
    return lines;
}

void Typeface::DrawText(Canvas& canvas, std::string_view utf8, int x, int y, int w, int h,
                        int largest, Colour colour) const {
    const std::u32string text = Decode(utf8);
    // The size starts at `largest` (at least kSmallestSize) and shrinks until every line fits the
    // width and all lines fit the height, or the smallest size is reached.
    int size = std::max(largest, kSmallestSize);
    std::vector<std::u32string> lines;
    int lineHeight = 0;
    for (;; --size) {
        lines = Wrap(text, w, size);
        lineHeight = Scaled(ascender_ - descender_, size);
        const bool narrow = std::all_of(lines.begin(), lines.end(),
                                        [&](const auto& line) { return Advance(line, size) <= w; });
        if ((narrow && static_cast<int>(lines.size()) * lineHeight <= h) || size == kSmallestSize)
            break;
    }
    // At the smallest size, only as many lines as fit are kept, at least one: h 100 with
    // lineHeight 30 keeps three.
    lines.resize(std::min(lines.size(), static_cast<size_t>(std::max(h / lineHeight, 1))));
    // This centres the block of lines vertically; the first baseline sits one ascender below the
    // block's top.
    int baseline =
        y + (h - static_cast<int>(lines.size()) * lineHeight) / 2 + Scaled(ascender_, size);
    for (const auto& line : lines) {
        Path path;
        // The pen adds up in font units and is scaled for each glyph, so rounding errors do not
        // build up along the line.
        int64_t pen = 0; // font units from the line's start
        const int left = x + (w - Advance(line, size)) / 2;
        for (const char32_t c : line) {
            const Glyph& glyph = GlyphOf(c);
            AddGlyph(path, glyph, left + Scaled(pen, size), baseline, size);
            pen += glyph.advance;
        }
        canvas.Fill(path, colour);
        baseline += lineHeight;
    }
}

} // namespace disc::sample
