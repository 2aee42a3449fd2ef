/*
 * Rasterises filled outlines into an RGB byte buffer. Path turns moves, lines, quadratic curves
 * and eighth-circle arcs into straight edges in fixed-point units of kUnit per pixel, flattening
 * each curve into eight pieces and dropping level edges. MoveTo must come first, since LineTo,
 * QuadTo and ArcTo all start from the current point. Canvas::Fill takes those edges, samples
 * sixteen rows per pixel row under the non-zero winding rule, and turns each pixel's covered area
 * into an alpha for Blend; the constructor and FillGradient write solid rows through the same
 * Blend.
 */
#include "sample-disc/generator/Canvas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>

namespace disc::sample {

namespace {

constexpr int kCurveSteps = 8;   // straight pieces per quadratic curve
constexpr int kSubRows = 16;     // samples per pixel row
constexpr int kOne = 1 << 16;    // 1.0 in the tables below
constexpr int kDiagonal = 46341; // cos 45°
constexpr int kTangent = 27146;  // tan 22.5°: an eighth's control point

// Points at 45° * k on a unit circle (y down), and the control points between them.
// clang-format off
constexpr std::array<std::pair<int, int>, 8> kEighthEnds{{
    {kOne, 0}, {kDiagonal, kDiagonal}, {0, kOne}, {-kDiagonal, kDiagonal},
    {-kOne, 0}, {-kDiagonal, -kDiagonal}, {0, -kOne}, {kDiagonal, -kDiagonal}}};
// Control point k lies where the tangents at ends k and k+1 meet, 1 along one axis and tan 22.5°
// along the other, so one quadratic stays close to each 45° arc.
constexpr std::array<std::pair<int, int>, 8> kEighthControls{{
    {kOne, kTangent}, {kTangent, kOne}, {-kTangent, kOne}, {-kOne, kTangent},
    {-kOne, -kTangent}, {-kTangent, -kOne}, {kTangent, -kOne}, {kOne, -kTangent}}};
// clang-format on

int Scaled(int radius, int share) {
    // Scales a radius by a share of kOne using a 64-bit product; with radius 100 and kDiagonal the
    // exact quotient is 70.71 before DivRound makes it an integer.
    return static_cast<int>(DivRound(int64_t{radius} * share, kOne));
}

} // namespace

// share runs from 0 to 256: 0 gives a and 256 gives b exactly. The integer division truncates
// toward zero, so mixing 0 and 255 at share 128 gives 127.
Colour Mix(Colour a, Colour b, int share) {
    const auto mix = [share](int from, int to) {
        return static_cast<uint8_t>(from + (to - from) * share / 256);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

void Path::MoveTo(int x, int y) {
    // Sets both the current point and the start point that Close returns to; it adds no edge.
    startX_ = x_ = x;
    startY_ = y_ = y;
}

void Path::LineTo(int x, int y) {
    if (y != y_) // a level edge crosses no sample row
        edges_.push_back({x_, y_, x, y});
    // The current point moves even when the edge is dropped, so the next edge starts in the right
    // place.
    x_ = x;
    y_ = y;
}

void Path::QuadTo(int controlX, int controlY, int x, int y) {
    const int64_t x0 = x_, y0 = y_;
    constexpr int64_t n = kCurveSteps;
    for (int64_t i = 1; i <= n; ++i) {
        // Bernstein weights of the quadratic at t = i/n, scaled by n² = 64 so they add up to
        // exactly 64: i = 4 gives 16, 32, 16, and i = 8 gives 0, 0, 64, landing exactly on the end
        // point.
        const int64_t a = (n - i) * (n - i), b = 2 * i * (n - i), c = i * i;
        LineTo(static_cast<int>(DivRound(a * x0 + b * controlX + c * x, n * n)),
               static_cast<int>(DivRound(a * y0 + b * controlY + c * y, n * n)));
    }
}

void Path::Close() {
    LineTo(startX_, startY_);
}

void Path::ArcTo(int centreX, int centreY, int radiusX, int radiusY, int first, int count) {
    // Eighth k runs from end k to end k+1 with control point k; the index wraps mod 8, so first 6
    // with count 2 goes from the top to the right. Nothing moves the pen first, so the current
    // point must already sit at end `first`.
    for (int k = first; k < first + count; ++k) {
        const auto [cx, cy] = kEighthControls[k % 8];
        const auto [ex, ey] = kEighthEnds[(k + 1) % 8];
        QuadTo(centreX + Scaled(radiusX, cx), centreY + Scaled(radiusY, cy),
               centreX + Scaled(radiusX, ex), centreY + Scaled(radiusY, ey));
    }
}

void Path::AddRoundedRect(int x, int y, int w, int h, int radius) {
    // The radius is clamped to half the width and half the height so the corners of opposite sides
    // never overlap.
    const int r = std::min({radius, w / 2, h / 2});
    MoveTo(x + r, y);
    LineTo(x + w - r, y);
    // Corners go clockwise on screen: top-right uses eighths 6 and 7, bottom-right 0 and 1,
    // bottom-left 2 and 3, top-left 4 and 5, each starting where the straight side before it ends.
    ArcTo(x + w - r, y + r, r, r, 6, 2);
    LineTo(x + w, y + h - r);
    ArcTo(x + w - r, y + h - r, r, r, 0, 2);
    LineTo(x + r, y + h);
    ArcTo(x + r, y + h - r, r, r, 2, 2);
    LineTo(x, y + r);
    ArcTo(x + r, y + r, r, r, 4, 2);
    Close();
}

void Path::AddEllipse(int centreX, int centreY, int radiusX, int radiusY) {
    // Starts at end 0 of the first eighth; Scaled(radius, kOne) is exact, so the eighth arc lands
    // back on this point and the edge Close adds has zero height and is dropped.
    MoveTo(centreX + radiusX, centreY);
    ArcTo(centreX, centreY, radiusX, radiusY, 0, 8);
    Close();
}

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height * 3) {
    // The same colour at both ends gives a solid fill through Blend at full alpha.
    FillGradient(0, 0, width, height, background, background);
}

void Canvas::Blend(int x, int y, Colour colour, int alpha) {
    // x must lie in 0 to width - 1 and y in 0 to height - 1; FillGradient and Fill clip to these
    // ranges before calling.
    uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    const auto blend = [alpha](uint8_t& to, int from) {
        // A rounded weighted average over 255: alpha 255 writes `from` exactly and alpha 0 leaves
        // the byte as it was.
        to = static_cast<uint8_t>((from * alpha + to * (255 - alpha) + 127) / 255);
    };
    blend(p[0], colour.r);
    blend(p[1], colour.g);
    blend(p[2], colour.b);
}

void Canvas::FillGradient(int x, int y, int w, int h, Colour top, Colour bottom) {
    for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row) {
        // share is measured from the rect's own top, not from the first clipped row, so a partly
        // visible rect shows the matching part of its gradient; the first row gets `top` and the
        // last gets share 256, `bottom`. A height of 1 uses `top`.
        const Colour c = Mix(top, bottom, h > 1 ? (row - y) * 256 / (h - 1) : 0);
        for (int col = std::max(x, 0); col < std::min(x + w, width_); ++col)
            Blend(col, row, c, 255);
    }
}

// Sixteen sample rows per pixel row; along each, the exact share of every pixel that lies
// inside the outline.
void Canvas::Fill(const Path& path, Colour colour) {
    const auto& edges = path.Edges();
    if (edges.empty())
        return;
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    for (const auto& e : edges) {
        top = std::min({top, e.y0, e.y1});
        bottom = std::max({bottom, e.y0, e.y1});
        left = std::min({left, e.x0, e.x1});
        right = std::max({right, e.x0, e.x1});
    }
    // Bounds in pixels, clipped to the canvas; an outline wholly off the canvas gives an empty
    // range and returns below.
    const int firstRow = std::max(top / kUnit, 0), lastRow = std::min(bottom / kUnit, height_ - 1);
    const int firstCol = std::max(left / kUnit, 0), lastCol = std::min(right / kUnit, width_ - 1);
    if (firstRow > lastRow || firstCol > lastCol)
        return;
    // Crossings are clamped to these subpixel limits so spans running past the left or right edge
    // add no coverage outside cover's range.
    const int spanLeft = firstCol * kUnit, spanRight = (lastCol + 1) * kUnit;
    std::vector<int> cover(static_cast<size_t>(lastCol - firstCol + 1));
    std::vector<std::pair<int, int>> crossings; // x, winding
    for (int row = firstRow; row <= lastRow; ++row) {
        std::fill(cover.begin(), cover.end(), 0);
        for (int sub = 0; sub < kSubRows; ++sub) {
            // Centre of each of the sixteen sub-rows: (2 · sub + 1) / 32 of a pixel down.
            const int y = row * kUnit + (2 * sub + 1) * kUnit / (2 * kSubRows);
            crossings.clear();
            for (const auto& e : edges) {
                const bool down = e.y0 < e.y1;
                // Half-open test: a vertex shared by two edges counts once, and a sample exactly
                // at an edge's lower end is skipped.
                if (y < std::min(e.y0, e.y1) || y >= std::max(e.y0, e.y1))
                    continue;
                // x where the edge crosses y, with a 64-bit product; y1 never equals y0 here
                // because LineTo dropped level edges.
                const int64_t x = e.x0 + int64_t{y - e.y0} * (e.x1 - e.x0) / (e.y1 - e.y0);
                // Downward edges count +1 and upward ones −1 for the non-zero winding rule.
                crossings.emplace_back(static_cast<int>(x), down ? 1 : -1);
            }
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            // After sorting, each gap between neighbouring crossings is inside when the running
            // winding is non-zero; the last crossing only closes a span.
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].second;
                if (winding == 0)
                    continue;
                const int from = std::clamp(crossings[i].first, spanLeft, spanRight);
                const int to = std::clamp(crossings[i + 1].first, spanLeft, spanRight);
                // Adds to each pixel the width of the span that falls inside it, so a pixel's
                // total over one row is at most kUnit · 16.
                for (int px = from / kUnit; px * kUnit < to; ++px)
                    cover[px - firstCol] +=
                        std::min(to, (px + 1) * kUnit) - std::max(from, px * kUnit);
            }
        }
        for (int col = firstCol; col <= lastCol; ++col) {
            // Coverage over its maximum, rounded into 0 to 255: a pixel half covered on all
            // sixteen sub-rows has cover 8 · kUnit and gets alpha 128.
            const int alpha =
                (cover[col - firstCol] * 255 + kUnit * kSubRows / 2) / (kUnit * kSubRows);
            // Pixels with no coverage are left untouched.
            if (alpha > 0)
                Blend(col, row, colour, alpha);
        }
    }
}

} // namespace disc::sample
