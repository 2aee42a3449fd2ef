#pragma once

#include <cstdint>
#include <vector>

namespace disc::sample {

// Geometry is in 1/256 of a pixel and painted with integer arithmetic only, so that a picture
// comes out the same from every compiler on every machine.
inline constexpr int kUnit = 256;

// a / b rounded half away from zero, b > 0.
inline int64_t DivRound(int64_t a, int64_t b) {
    return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b);
}

struct Colour {
    uint8_t r, g, b;
};

// `a` moved towards `b` by share/256.
Colour Mix(Colour a, Colour b, int share);

// Closed outlines, filled by the non-zero rule. Curves are flattened as they are added.
class Path {
  public:
    struct Edge {
        int x0, y0, x1, y1;
    };

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void QuadTo(int controlX, int controlY, int x, int y);
    void Close();

    void AddRoundedRect(int x, int y, int w, int h, int radius);
    void AddEllipse(int centreX, int centreY, int radiusX, int radiusY);

    const std::vector<Edge>& Edges() const { return edges_; }

  private:
    // Eighths of an ellipse, from angle 45° * first clockwise on the screen.
    void ArcTo(int centreX, int centreY, int radiusX, int radiusY, int first, int count);

    std::vector<Edge> edges_;
    int startX_ = 0, startY_ = 0, x_ = 0, y_ = 0;
};

// An RGB picture, painted with anti-aliased shapes.
class Canvas {
  public:
    Canvas(int width, int height, Colour background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Rgb() const { return rgb_; }

    void Fill(const Path& path, Colour colour);
    // Whole pixels, from the top colour to the bottom one.
    void FillGradient(int x, int y, int w, int h, Colour top, Colour bottom);

  private:
    void Blend(int x, int y, Colour colour, int alpha);

    int width_;
    int height_;
    std::vector<uint8_t> rgb_;
};

} // namespace disc::sample
