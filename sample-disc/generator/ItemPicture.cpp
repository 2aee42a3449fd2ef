/*
 * Draws one item picture onto a Canvas, working in fixed-point units. ItemPicture makes a white
 * canvas, picks one Painter method by Frame through a member-pointer table, and passes it the
 * item's name, a colour taken from the name's hash and an optional melody. Painter holds the
 * canvas, the typeface and the picture size in units, which is the pixel size times kUnit. Each
 * scene lays out boxes as percentages of that size through Pc, then fills them with Rect, Rounded,
 * Ellipse, Gradient and Name, so later fills cover earlier ones. Only Stave reads the melody.
 */
#include "sample-disc/generator/ItemPicture.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace disc::sample {

namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kInk{30, 32, 38};
constexpr Colour kCase{48, 52, 60};
constexpr Colour kKey{104, 110, 122};
constexpr Colour kWindowGrey{212, 208, 200};
constexpr Colour kPaper{250, 246, 232};

// A rectangle in units.
struct Box {
    int x, y, w, h;
};

// Integer percentage that truncates. The multiply comes first so small lengths keep their
// precision: Pc(250, 16) = 4000 / 100 = 40.
int Pc(int length, int percent) {
    return length * percent / 100;
}

// Shrinks the box by dx on the left and right and by dy on the top and bottom. For example, {0, 0,
// 100, 50} inset by 10, 5 gives {10, 5, 80, 40}.
Box Inset(Box b, int dx, int dy) {
    return {b.x + dx, b.y + dy, b.w - 2 * dx, b.h - 2 * dy};
}

// Depends only on the name's bytes. NameColour and Page's line lengths both use it, so equal names
// get equal choices.
uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// An item's colour, the same in its preview and its enlarged picture: one of a few hues,
// lighter or darker.
Colour NameColour(std::string_view name) {
    // clang-format off
    static constexpr std::array<Colour, 12> kHues{{
        {200, 60, 50}, {220, 120, 40}, {200, 160, 40}, {120, 160, 50}, {50, 150, 90},
        {40, 150, 150}, {50, 120, 190}, {70, 80, 180}, {120, 70, 170}, {170, 60, 140},
        {30, 130, 200}, {220, 80, 110}}};
    // clang-format on
    const uint32_t hash = NameHash(name);
    // The low bits pick one of the twelve hues.
    const Colour hue = kHues[hash % kHues.size()];
    // Bits from 8 upward give a shade from -60 to 60. For example, (hash >> 8) % 121 = 20 gives
    // -40, so the hue is mixed toward black by 40. A value of 100 gives 40, so the hue is mixed
    // toward white by 40.
    const int shade = static_cast<int>((hash >> 8) % 121) - 60;
    return shade < 0 ? Mix(hue, kBlack, -shade) : Mix(hue, kWhite, shade);
}

// Weighted brightness whose weights sum to 256, so the result stays within 0..255. kPaper gives
// (19250 + 36900 + 6728) / 256 = 245, which is above 150, so the text on it is kInk. Darker
// colours get white text.
Colour TextOn(Colour c) {
    return (77 * c.r + 150 * c.g + 29 * c.b) / 256 > 150 ? kInk : kWhite;
}

class Painter {
  public:
    // The canvas and typeface are held by reference and must outlive the painter. The unit size is
    // read once, so the canvas must not be resized while painting.
    Painter(Canvas& canvas, const Typeface& typeface)
        : canvas_(canvas), typeface_(typeface), w_(canvas.Width() * kUnit),
          h_(canvas.Height() * kUnit) {}

    // One per Frame, in its order.
    void Phone(std::string_view name, Colour colour, const Melody*);
    void Desktop(std::string_view name, Colour colour, const Melody*);
    void Stave(std::string_view name, Colour colour, const Melody* melody);
    void Page(std::string_view name, Colour colour, const Melody*);
    void Wallpaper(std::string_view name, Colour colour, const Melody*);

  private:
    // A plain rectangle is a rounded one with radius 0.
    void Rect(Box b, Colour c) { Rounded(b, 0, c); }
    void Rounded(Box b, int radius, Colour c) {
        Path p;
        p.AddRoundedRect(b.x, b.y, b.w, b.h, radius);
        canvas_.Fill(p, c);
    }
    void Ellipse(int x, int y, int rx, int ry, Colour c) {
        Path p;
        p.AddEllipse(x, y, rx, ry);
        canvas_.Fill(p, c);
    }
    // FillGradient takes whole pixels, so both edges are divided by kUnit and the width and height
    // are taken as right minus left and bottom minus top. Boxes that share an edge in units then
    // also share it in pixels.
    void Gradient(Box b, Colour top, Colour bottom) {
        const int left = b.x / kUnit, upper = b.y / kUnit;
        canvas_.FillGradient(left, upper, (b.x + b.w) / kUnit - left, (b.y + b.h) / kUnit - upper,
                             top, bottom);
    }
    // The name in the box, at most `share` percent of the box's height tall.
    void Name(std::string_view name, Box b, int share, Colour c) {
        // The size cap is the share of the box height, converted from units to pixels.
        typeface_.DrawText(canvas_, name, b.x, b.y, b.w, b.h, Pc(b.h, share) / kUnit, c);
    }

    Canvas& canvas_;
    const Typeface& typeface_;
    // Coordinates that every scene scales against.
    int w_, h_; // the picture in units
};

// Upright in a tall picture, on its side (a game held sideways) in a wide one.
void Painter::Phone(std::string_view name, Colour colour, const Melody*) {
    // Light tint of the item colour for the backdrop; the shadow later darkens this same tint.
    const Colour background = Mix(kWhite, colour, 60);
    Gradient({0, 0, w_, h_}, background, Mix(kWhite, colour, 110));
    // A square picture counts as wide and gets the sideways handset.
    const bool upright = h_ > w_;
    Box body{};
    body.h = Pc(h_, upright ? 92 : 76);
    // Upright bodies are capped by 86% of the width and by 56% of their own height. In a 1000 by
    // 2000 picture, body.h = 1840 and body.w = min(860, 1030) = 860. Sideways bodies may be at
    // most twice as wide as tall.
    body.w = upright ? std::min(Pc(w_, 86), Pc(body.h, 56)) : std::min(Pc(w_, 92), body.h * 2);
    body.x = (w_ - body.w) / 2;
    body.y = (h_ - body.h) / 2;
    // Corner radius is 16% of the body's shorter side, so narrow and wide bodies round alike.
    const int radius = Pc(std::min(body.w, body.h), 16);
    // Shadow offset right and down by a share of the body height. It is drawn before the body so
    // the body covers all but its edge.
    Rounded({body.x + Pc(body.h, 2), body.y + Pc(body.h, 3), body.w, body.h}, radius,
            Mix(background, kBlack, 70));
    Rounded(body, radius, kCase);

    Box screen{};
    if (upright) {
        screen.w = Pc(body.w, 84);
        // Screen is at most 4:3 tall and at most half the body, leaving room for the keypad below.
        screen.h = std::min(screen.w * 4 / 3, Pc(body.h, 50));
        screen.x = body.x + (body.w - screen.w) / 2;
        screen.y = body.y + Pc(body.h, 11);
        // Narrow bar centred near the top: 38% + 24% + 38% of the body width.
        Rounded({body.x + Pc(body.w, 38), body.y + Pc(body.h, 4), Pc(body.w, 24), Pc(body.h, 2)},
                body.h, kKey);
        const int top = screen.y + screen.h + Pc(body.h, 4);
        // The height from 4% below the screen to 4% above the body's bottom is split into four key
        // rows.
        const int step = (body.y + body.h - Pc(body.h, 4) - top) / 4;
        // Three keys of 28% plus two gaps of 8% exactly span the screen width.
        const int keyW = Pc(screen.w, 28), gap = (screen.w - 3 * keyW) / 2;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 3; ++col)
                Rounded({screen.x + col * (keyW + gap), top + row * step, keyW, Pc(step, 70)}, step,
                        row == 0 && col == 1 ? colour : kKey);
        }
    } else {
        screen.h = Pc(body.h, 80);
        screen.w = std::min(screen.h * 4 / 3, Pc(body.w, 66));
        screen.x = body.x + (body.w - screen.w) / 2;
        screen.y = body.y + (body.h - screen.h) / 2;
        // Margin on each side of the screen, where the round controls sit.
        const int side = (body.w - screen.w) / 2;
        // Radius is limited by both the margin and the body height, so the circles fit either way.
        const int r = std::min(Pc(side, 30), Pc(body.h, 20));
        Ellipse(body.x + side / 2, body.y + body.h / 2, r, r, kKey);
        // Coloured centre dot inside the left circle, at 40% of its radius.
        Ellipse(body.x + side / 2, body.y + body.h / 2, Pc(r, 40), Pc(r, 40), colour);
        // Two smaller circles in the right margin, at 36% and 64% of the body height.
        for (const int share : {36, 64})
            Ellipse(body.x + body.w - side / 2, body.y + Pc(body.h, share), Pc(r, 50), Pc(r, 50),
                    kKey);
    }
    const Colour lit = Mix(colour, kBlack, 90);
    Gradient(screen, colour, lit);
    // Text is inset 8% inside the screen. Its colour is judged against a mix of the two gradient
    // ends, not against either end alone.
    Name(name, Inset(screen, Pc(screen.w, 8), Pc(screen.h, 8)), 24, TextOn(Mix(colour, lit, 128)));
}

// A program's window on a desktop, above a task bar.
void Painter::Desktop(std::string_view name, Colour colour, const Melody*) {
    // A fixed desk colour tinted toward the item colour, so each item gets its own desktop.
    const Colour desk = Mix(Colour{58, 110, 165}, colour, 70);
    Gradient({0, 0, w_, h_}, desk, Mix(desk, kBlack, 60));
    // Task bar takes the bottom 8%. The window ends at 5% + 80% = 85%, clear of it.
    const int barH = Pc(h_, 8);
    Rect({0, h_ - barH, w_, barH}, Colour{36, 38, 46});
    // Coloured button at the bar's left end.
    Rounded({Pc(w_, 1), h_ - barH + Pc(barH, 15), Pc(w_, 14), Pc(barH, 70)}, Pc(barH, 20), colour);

    const Box window{Pc(w_, 7), Pc(h_, 5), Pc(w_, 86), Pc(h_, 80)};
    // Border is at least one pixel, which is kUnit units.
    const int border = std::max(Pc(h_, 1), kUnit);
    // Shadow is offset by one border and drawn before the window so only its edge shows.
    Rect({window.x + border, window.y + border, window.w, window.h}, Mix(desk, kBlack, 90));
    Rect(window, kWindowGrey);
    const Box title{window.x + border, window.y + border, window.w - 2 * border, Pc(h_, 9)};
    Gradient(title, colour, Mix(colour, kBlack, 80));
    // Buttons are 64% of the title height with 18% above, which centres them (18 + 64 + 18 = 100).
    const int button = Pc(title.h, 64), gap = Pc(title.h, 18);
    // Three buttons run leftward from the right edge, each one button-plus-gap further in.
    for (int i = 1; i <= 3; ++i)
        Rect({title.x + title.w - i * (button + gap), title.y + gap, button, button}, kWindowGrey);
    Rect({title.x + gap, title.y + gap, button, button}, kWhite);

    const int toolTop = title.y + title.h + border, tool = Pc(h_, 6);
    // Five toolbar buttons. The first is in the item colour; the rest darken step by step, with
    // amounts 52, 64, 76, 88.
    for (int i = 0; i < 5; ++i)
        Rounded({title.x + gap + i * (tool + gap), toolTop + Pc(tool, 10), tool, Pc(tool, 80)},
                Pc(tool, 20), i == 0 ? colour : Mix(kWindowGrey, kBlack, 40 + 12 * i));
    const int contentTop = toolTop + tool + border;
    // Content fills the window from below the toolbar down to the inner border.
    const Box content{title.x, contentTop, title.w, window.y + window.h - border - contentTop};
    Rect(content, kWhite);
    Name(name,
         Inset({content.x, content.y, content.w, Pc(content.h, 62)}, Pc(content.w, 6),
               Pc(content.h, 5)),
         30, kInk);
    const Box progress{content.x + Pc(content.w, 10), content.y + Pc(content.h, 70),
                       Pc(content.w, 80), Pc(content.h, 9)};
    Rounded(progress, progress.h, Colour{225, 227, 232});
    // The filled part of the progress bar covers 62% of it.
    Rounded({progress.x, progress.y, Pc(progress.w, 62), progress.h}, progress.h, colour);
    Rect({progress.x, content.y + Pc(content.h, 86), Pc(progress.w, 70), Pc(content.h, 4)},
         Colour{200, 202, 208});
}

// The name above a stave with the tune's first notes.
void Painter::Stave(std::string_view name, Colour colour, const Melody* melody) {
    Gradient({0, 0, w_, h_}, kPaper, Mix(kPaper, Colour{200, 180, 140}, 90));
    // Coloured band across the top 26% for the name.
    const Box band{0, 0, w_, Pc(h_, 26)};
    Gradient(band, colour, Mix(colour, kBlack, 70));
    Name(name, Inset(band, Pc(w_, 6), Pc(band.h, 10)), 40, TextOn(Mix(colour, kBlack, 35)));

    // Line spacing is 7% of the height. The bottom line sits at 80% and the top line four spacings
    // above it, giving five lines.
    const int space = Pc(h_, 7), bottom = Pc(h_, 80), top = bottom - 4 * space;
    // Line thickness is at least one pixel.
    const int line = std::max(space / 10, kUnit), left = Pc(w_, 6), width = Pc(w_, 88);
    const Colour ink{70, 70, 80};
    for (int i = 0; i < 5; ++i)
        Rect({left, bottom - i * space - line / 2, width, line}, ink);
    // Bar lines at both ends, two lines thick, from the top line to the bottom line.
    for (const int x : {left, left + width - 2 * line})
        Rect({x, top, 2 * line, 4 * space}, ink);
    if (melody == nullptr)
        return;

    // Diatonic steps from C0 (C=0 … B=6 within an octave): E4, the bottom line, is step 30.
    static constexpr std::array<int, 12> kLetter{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    // Diatonic step count from pitch 0. Pitch 64 gives (5 - 1) * 7 + 2 = 30, the bottom line.
    // Sharps share their lower letter, so 61 and 60 give the same step.
    const auto step = [](int pitch) { return (pitch / 12 - 1) * 7 + kLetter[pitch % 12]; };
    // Whole-octave shift applied to every note, chosen so the first sounded note lands between
    // step 30 (the bottom line) and 38 (the top line). Pitch 48 gives step 21, and two added
    // octaves lift it to 35, so shift = 14. Later notes keep the same shift and may need ledger
    // lines. With only rests, shift stays 0.
    int shift = 0; // whole octaves that bring the first note onto the stave
    // Negative pitches are rests, so the search skips them.
    const auto first = std::find_if(melody->notes.begin(), melody->notes.end(),
                                    [](const Note& n) { return n.pitch >= 0; });
    if (first != melody->notes.end()) {
        while (step(first->pitch) + shift > 38)
            shift -= 7;
        while (step(first->pitch) + shift < 30)
            shift += 7;
    }
    // Head radii and stem length scale with the line spacing; the stem is three and a half
    // spacings.
    const int rx = Pc(space, 62), ry = Pc(space, 45), stem = space * 7 / 2;
    // Notes advance by two and a half spacings and stop one spacing before the end bar.
    const int dx = space * 5 / 2, last = left + width - space;
    int x = left + 2 * space;
    const Colour head = Mix(colour, kBlack, 110);
    for (const Note& note : melody->notes) {
        // Stops at the first note whose head would pass the limit; the rest of the tune is not
        // shown.
        if (x + rx > last)
            break;
        // A rest only leaves half a note's gap.
        if (note.pitch < 0) {
            x += dx / 2;
            continue;
        }
        // Each diatonic step is half a spacing. Step 32 with shift 0 gives bottom - space, which
        // is the second line.
        const int y = bottom - (step(note.pitch) + shift - 30) * space / 2;
        // Ledger lines below the stave. The quarter-spacing slack draws a ledger for a note on it
        // (step 28, y = bottom + space) but not for step 29, which hangs just under the bottom
        // line.
        for (int ledger = bottom + space; ledger <= y + space / 4; ledger += space)
            Rect({x - rx * 3 / 2, ledger - line / 2, rx * 3, line}, ink);
        // Ledger lines above the stave, built the same way upward from one spacing over the top
        // line.
        for (int ledger = top - space; ledger >= y - space / 4; ledger -= space)
            Rect({x - rx * 3 / 2, ledger - line / 2, rx * 3, line}, ink);
        Ellipse(x, y, rx, ry, head);
        // Notes below the middle line get a stem up on the right. Notes on or above it get a stem
        // down on the left.
        if (y > bottom - 2 * space)
            Rect({x + rx - line, y - stem, line, stem}, head);
        else
            Rect({x - rx, y, line, stem}, head);
        // Black-key pitches get a sharp sign drawn left of the head.
        if (IsBlackKey(note.pitch))
            typeface_.DrawText(canvas_, "#", x - rx - space * 3 / 2, y - space, space, 2 * space,
                               Pc(space, 180) / kUnit, ink);
        x += dx;
    }
}

// An article's first page: a heading in the item's colour over lines of text.
void Painter::Page(std::string_view name, Colour colour, const Melody*) {
    const Colour desk = Mix(Colour{190, 192, 196}, colour, 60);
    Gradient({0, 0, w_, h_}, desk, Mix(desk, kBlack, 40));
    // The sheet's height equals the picture's, so from its 6% offset it runs off the bottom edge.
    const Box sheet{Pc(w_, 12), Pc(h_, 6), Pc(w_, 76), h_};
    // Shadow is offset by 1% of the width in both directions and drawn first.
    Rect({sheet.x + Pc(w_, 1), sheet.y + Pc(w_, 1), sheet.w, sheet.h}, Mix(desk, kBlack, 70));
    Rect(sheet, kWhite);
    const Box heading{sheet.x + Pc(sheet.w, 7), sheet.y + Pc(h_, 6), Pc(sheet.w, 86), Pc(h_, 30)};
    Gradient(heading, colour, Mix(colour, kBlack, 60));
    Name(name, Inset(heading, Pc(heading.w, 5), Pc(heading.h, 8)), 32,
         TextOn(Mix(colour, kBlack, 30)));
    // Text-line lengths as percentages of the heading width.
    static constexpr std::array<int, 7> kLengths{100, 94, 100, 72, 100, 88, 56};
    const uint32_t hash = NameHash(name);
    int i = 0;
    // Lines every 7% of the height, each 3% tall, until they pass the bottom.
    for (int y = heading.y + heading.h + Pc(h_, 7); y < h_; y += Pc(h_, 7), ++i)
        Rect({heading.x, y, Pc(heading.w, kLengths[(hash + i) % kLengths.size()]), Pc(h_, 3)},
             Colour{200, 202, 208});
}

// Hills under a sun, in the colour of the name, the name below.
void Painter::Wallpaper(std::string_view name, Colour colour, const Melody*) {
    Gradient({0, 0, w_, h_}, Mix(colour, kWhite, 90), Mix(colour, kBlack, 120));
    // Sun radius is 16% of the shorter side, so it stays round and in scale either way.
    const int sun = Pc(std::min(w_, h_), 16);
    Ellipse(Pc(w_, 68), Pc(h_, 28), sun, sun, Mix(colour, kWhite, 200));
    // Back hill centred on the bottom edge; only its top half shows.
    Ellipse(Pc(w_, 20), h_, Pc(w_, 75), Pc(h_, 34), Mix(colour, kBlack, 60));
    // Front hill centred below the picture and drawn after the back hill, so it overlaps it.
    Ellipse(Pc(w_, 85), Pc(h_, 108), Pc(w_, 70), Pc(h_, 30), Mix(colour, kBlack, 110));
    Name(name, {Pc(w_, 8), Pc(h_, 76), Pc(w_, 84), Pc(h_, 18)}, 60, kWhite);
}

} // namespace

// frame must be one of the five Frame values, because it indexes the table directly.
Canvas ItemPicture(const Typeface& typeface, Frame frame, std::string_view name,
                   const Melody* melody, int width, int height) {
    // White canvas so any pixel a scene leaves unpainted is white.
    Canvas canvas(width, height, kWhite);
    Painter painter(canvas, typeface);
    using Paint = void (Painter::*)(std::string_view, Colour, const Melody*);
    // The order must match the Frame enumerators, since the enum's value is the index.
    static constexpr std::array<Paint, 5> kPaint{
        &Painter::Phone, &Painter::Desktop, &Painter::Stave, &Painter::Page, &Painter::Wallpaper};
    (painter.*kPaint[static_cast<size_t>(frame)])(name, NameColour(name), melody);
    return canvas;
}

} // namespace disc::sample
