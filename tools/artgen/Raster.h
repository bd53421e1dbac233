// A small vector rasteriser for the generated pictures: shapes given by their signed distance,
// filled with hard edges (the pictures are colour-keyed, so no edge may blend into the backdrop),
// outlined per layer, lit from the top left, drawn through an affine map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

Rgb MixRgb(Rgb a, Rgb b, double t);

// Writes the pixels (rows top to bottom) as a 24-bit BMP. 1 on success.
int WriteRgbBmp(const std::string& path, int width, int height, const std::vector<Rgb>& pixels);
Rgb ScaleRgb(Rgb c, double factor);  // factor above 1 brightens towards white

// Signed distance to a rounded box of width x height with its top-left at the origin and the given
// corner radius (negative inside).
double RoundedBoxDistance(double x, double y, double width, double height, double corner);

struct Vec2 {
  double x, y;
};

enum class ShapeKind { kCircle, kEllipse, kCapsule, kBox, kPolygon };
enum class ShadeKind {
  kFlat,      // one colour
  kSphere,    // lit from the top left as a ball, darker towards its rim
  kVertical,  // lighter at the top
};

struct Shape {
  ShapeKind kind = ShapeKind::kCircle;
  Vec2 a{0, 0};              // centre; capsule start
  Vec2 b{0, 0};              // capsule end
  double r = 0, r2 = 0;      // circle radius; capsule radii at a and at b; box corner radius
  double rx = 0, ry = 0;     // ellipse radii; box half sizes
  double angle = 0;          // ellipse and box turn, radians
  std::vector<Vec2> points;  // polygon corners
  Rgb colour{0, 0, 0};
  ShadeKind shade = ShadeKind::kFlat;
  double shadeStrength = 0.35;
};

Shape Circle(Vec2 centre, double radius, Rgb colour, ShadeKind shade = ShadeKind::kSphere);
Shape Ellipse(Vec2 centre, double rx, double ry, Rgb colour, ShadeKind shade = ShadeKind::kSphere,
              double angle = 0);
Shape Capsule(Vec2 from, Vec2 to, double radiusFrom, double radiusTo, Rgb colour,
              ShadeKind shade = ShadeKind::kFlat);
Shape Box(Vec2 centre, double halfWidth, double halfHeight, double corner, Rgb colour,
          ShadeKind shade = ShadeKind::kVertical, double angle = 0);
Shape Polygon(std::vector<Vec2> points, Rgb colour, ShadeKind shade = ShadeKind::kFlat);

// Shapes drawn in order; the layer's outline runs round the union of its shapes.
struct Layer {
  std::vector<Shape> shapes;
  double outline = 0;
  Rgb outlineColour{0, 0, 0};
};

// x' = m[0] x + m[1] y + m[2], y' = m[3] x + m[4] y + m[5].
struct Affine {
  double m[6] = {1, 0, 0, 0, 1, 0};
};
Affine IdentityAffine();
// A quarter turn is 90 degrees counter-clockwise on the screen (y grows downwards).
Affine TurnAbout(Vec2 centre, double degreesCounterClockwise);
Vec2 ApplyAffine(const Affine& map, Vec2 p);

// An RGB picture with a coverage mask; uncovered pixels show the background when written.
class CCanvas {
 public:
  CCanvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  void Set(int x, int y, Rgb colour);
  int Covered(int x, int y) const { return covered_[Index(x, y)]; }
  Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Clear();

  // Draws the layer's shapes, given in design coordinates, through `map` (design to canvas).
  void DrawLayer(const Layer& layer, const Affine& map);

  // Calls texel(u, v) for every pixel whose centre falls in the square of `size` at `corner`
  // (design coordinates) after `map`; u and v run 0..1 across the square.
  template <typename Texel>
  void DrawSquare(Vec2 corner, double size, const Affine& map, Texel texel);

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  int width_, height_;
  std::vector<Rgb> pixels_;
  std::vector<uint8_t> covered_;
};

// The bounding box on the canvas of a design box after the map, clipped to the canvas.
void MappedBounds(const Affine& map, Vec2 low, Vec2 high, int width, int height, int* x0, int* y0,
                  int* x1, int* y1);
Affine InvertAffine(const Affine& map);

template <typename Texel>
void CCanvas::DrawSquare(Vec2 corner, double size, const Affine& map, Texel texel) {
  int x0, y0, x1, y1;
  MappedBounds(map, corner, Vec2{corner.x + size, corner.y + size}, width_, height_, &x0, &y0, &x1,
               &y1);
  const Affine back = InvertAffine(map);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Vec2 p = ApplyAffine(back, Vec2{x + 0.5, y + 0.5});
      const double u = (p.x - corner.x) / size, v = (p.y - corner.y) / size;
      if (u >= 0 && u < 1 && v >= 0 && v < 1) Set(x, y, texel(u, v));
    }
}
