/*
 * Draws layers of geometric shapes onto a canvas by asking, for every candidate pixel, how far its
 * centre is from each shape. DrawLayer finds the layer's box from ShapeBounds, carries it to the
 * canvas with MappedBounds, then takes each pixel there back to design coordinates through
 * InvertAffine. Distance decides what the pixel hits, ShadeAt colours a hit using LocalPosition,
 * and a near miss gets the outline. Distances are negative inside a shape and are measured in
 * design units, so outlines and rims scale with the map. The Shape builders fill only the fields
 * their kind reads.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

#include "HostBmp.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Rounds to nearest before limiting, so callers may pass results below 0 or above 255.
uint8_t ClampByte(double value) {
  return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

Vec2 Sub(Vec2 a, Vec2 b) { return Vec2{a.x - b.x, a.y - b.y}; }
double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }

// Undoes a shape's turn, giving p in the shape's own axes with its centre at the origin. A
// positive shape angle is therefore clockwise on the y-down screen, the opposite of TurnAbout.
Vec2 Unturn(Vec2 p, Vec2 centre, double angle) {
  const Vec2 d = Sub(p, centre);
  const double c = std::cos(angle), s = std::sin(angle);
  return Vec2{d.x * c + d.y * s, -d.x * s + d.y * c};
}

// Both radii must be nonzero. For equal radii the estimate is exact everywhere but the centre's
// special case: with 10 and 10, the point (15, 0) has k0 = 1.5 and k1 = 0.15, giving 5.
double EllipseDistance(Vec2 q, double rx, double ry) {
  // An estimate that is exact on the rim and good enough for an outline a pixel or two wide.
  const double k0 = std::sqrt((q.x / rx) * (q.x / rx) + (q.y / ry) * (q.y / ry));
  const double k1 =
      std::sqrt((q.x / (rx * rx)) * (q.x / (rx * rx)) + (q.y / (ry * ry)) * (q.y / (ry * ry)));
  // At the centre k1 is zero and the quotient undefined, so the depth is given directly as the
  // smaller radius.
  if (k1 < 1e-9) return -std::min(rx, ry);
  return k0 * (k0 - 1.0) / k1;
}

// Keeps the smallest squared distance to any edge and takes the root once at the end. Fewer than
// three points enclose nothing and report a distance too large to be hit. Neighbouring points must
// differ, since h divides by the squared edge length.
double PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
  if (v.size() < 3) return 1e9;
  double d = Dot(Sub(p, v[0]), Sub(p, v[0]));
  double sign = 1.0;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = Sub(v[j], v[i]);
    const Vec2 w = Sub(p, v[i]);
    const double h = std::clamp(Dot(w, e) / Dot(e, e), 0.0, 1.0);
    const Vec2 b{w.x - e.x * h, w.y - e.y * h};
    d = std::min(d, Dot(b, b));
    // Flips the sign for each edge crossed by a level ray from p, so an odd count means inside.
    // One end of the edge is tested with >= and the other with <, so a corner shared by two edges
    // is not counted twice.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

double Distance(const Shape& s, Vec2 p) {
  switch (s.kind) {
    case ShapeKind::kCircle:
      return Length(Sub(p, s.a)) - s.r;
    case ShapeKind::kEllipse:
      return EllipseDistance(Unturn(p, s.a, s.angle), s.rx, s.ry);
    case ShapeKind::kCapsule: {
      const Vec2 pa = Sub(p, s.a), ba = Sub(s.b, s.a);
      const double len2 = Dot(ba, ba);
      // h is how far along the axis the nearest point lies, held between the two ends. When both
      // ends coincide it stays 0 and the capsule acts as a circle of radius r.
      const double h = len2 > 1e-12 ? std::clamp(Dot(pa, ba) / len2, 0.0, 1.0) : 0.0;
      return Length(Vec2{pa.x - ba.x * h, pa.y - ba.y * h}) - (s.r + (s.r2 - s.r) * h);
    }
    case ShapeKind::kBox: {
      const Vec2 q = Unturn(p, s.a, s.angle);
      // Measures against a box shrunk by the corner radius and takes that radius off at the end,
      // which rounds the corners. For half sizes 10 and 6 with corner 2, the centre gives -8 and
      // -4, so -4 - 2 = -6, the depth to the nearest side.
      const double qx = std::fabs(q.x) - (s.rx - s.r), qy = std::fabs(q.y) - (s.ry - s.r);
      const double outside = Length(Vec2{std::max(qx, 0.0), std::max(qy, 0.0)});
      return outside + std::min(std::max(qx, qy), 0.0) - s.r;
    }
    case ShapeKind::kPolygon:
      return PolygonDistance(s.points, p);
  }
  return 1e9;
}

// Where p lies across the shape: -1..1 on both axes from its middle.
Vec2 LocalPosition(const Shape& s, Vec2 p) {
  switch (s.kind) {
    case ShapeKind::kCircle:
      return Vec2{(p.x - s.a.x) / s.r, (p.y - s.a.y) / s.r};
    case ShapeKind::kEllipse:
    case ShapeKind::kBox: {
      const Vec2 q = Unturn(p, s.a, s.angle);
      // Light stays fixed on the screen: turn the local position back.
      const double c = std::cos(s.angle), sn = std::sin(s.angle);
      // Division by the half sizes has to happen in the shape's own axes, before the turn back, or
      // a turned ellipse would be scaled along the wrong directions.
      const Vec2 n{q.x / s.rx, q.y / s.ry};
      return Vec2{n.x * c - n.y * sn, n.x * sn + n.y * c};
    }
    case ShapeKind::kCapsule: {
      const Vec2 pa = Sub(p, s.a), ba = Sub(s.b, s.a);
      const double len2 = Dot(ba, ba);
      const double h = len2 > 1e-12 ? std::clamp(Dot(pa, ba) / len2, 0.0, 1.0) : 0.0;
      // The lower limit of half a unit avoids dividing by zero where a capsule tapers to a point.
      // The polygon case limits its half sizes for the same reason.
      const double radius = std::max(0.5, s.r + (s.r2 - s.r) * h);
      return Vec2{(pa.x - ba.x * h) / radius, (pa.y - ba.y * h) / radius};
    }
    case ShapeKind::kPolygon: {
      double lx = 1e9, ly = 1e9, hx = -1e9, hy = -1e9;
      for (const Vec2& v : s.points) {
        lx = std::min(lx, v.x), ly = std::min(ly, v.y);
        hx = std::max(hx, v.x), hy = std::max(hy, v.y);
      }
      const double wx = std::max(0.5, (hx - lx) / 2), wy = std::max(0.5, (hy - ly) / 2);
      return Vec2{(p.x - (lx + hx) / 2) / wx, (p.y - (ly + hy) / 2) / wy};
    }
  }
  return Vec2{0, 0};
}

Rgb ShadeAt(const Shape& s, Vec2 p, double distance) {
  if (s.shade == ShadeKind::kFlat) return s.colour;
  const Vec2 n = LocalPosition(s, p);
  if (s.shade == ShadeKind::kVertical)
    return ScaleRgb(s.colour, 1.0 - s.shadeStrength * 0.6 * std::clamp(n.y, -1.0, 1.0));
  // Up and left are negative, so they raise the factor: at strength 0.35, n = (-0.5, -0.5) gives 1
  // + 0.35 * 0.625, about 1.22, which ScaleRgb turns into a mix towards white.
  double factor = 1.0 - s.shadeStrength * (0.5 * n.x + 0.75 * n.y);
  if (distance > -1.2) factor *= 0.86;  // a darker rim just inside the outline
  const double hx = n.x + 0.38, hy = n.y + 0.45;
  // A round highlight up and left of the middle, about 0.22 of the half size in radius. It comes
  // after the rim darkening and uses max, so neither the rim nor the slope can dim it.
  if (hx * hx + hy * hy < 0.05) factor = std::max(factor, 1.32);
  return ScaleRgb(s.colour, factor);
}

// Gives a box that surely holds the shape, not the tightest one, so turned shapes need no
// trigonometry: a box of half sizes 3 and 4 reaches 5 in every direction at any angle. A polygon
// without points returns an inverted box, which changes nothing when DrawLayer merges it.
void ShapeBounds(const Shape& s, Vec2* low, Vec2* high) {
  double reach = 0;
  Vec2 lo = s.a, hi = s.a;
  switch (s.kind) {
    case ShapeKind::kCircle:
      reach = s.r;
      break;
    case ShapeKind::kEllipse:
      reach = std::max(s.rx, s.ry);
      break;
    case ShapeKind::kBox:
      reach = std::hypot(s.rx, s.ry);
      break;
    case ShapeKind::kCapsule:
      lo = Vec2{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y)};
      hi = Vec2{std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y)};
      reach = std::max(s.r, s.r2);
      break;
    case ShapeKind::kPolygon:
      lo = Vec2{1e9, 1e9};
      hi = Vec2{-1e9, -1e9};
      for (const Vec2& v : s.points) {
        lo = Vec2{std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = Vec2{std::max(hi.x, v.x), std::max(hi.y, v.y)};
      }
      break;
  }
  *low = Vec2{lo.x - reach, lo.y - reach};
  *high = Vec2{hi.x + reach, hi.y + reach};
}

}  // namespace

int WriteRgbBmp(const std::string& path, int width, int height, const std::vector<Rgb>& pixels) {
  // The loop and the row stride both rely on this size, so a mismatch fails before anything is
  // written.
  if (pixels.size() != static_cast<size_t>(width) * height) return 0;
  std::vector<uint8_t> rows(pixels.size() * 3);
  for (size_t i = 0; i < pixels.size(); ++i) {
    rows[i * 3] = pixels[i].b;
    rows[i * 3 + 1] = pixels[i].g;
    rows[i * 3 + 2] = pixels[i].r;
  }
  return HostWriteBmp(path.c_str(), width, height, 24, rows.data(), width * 3, nullptr);
}

// The same measure as the box case in Distance, with the origin moved from the centre to the
// top-left. For 20 x 10 with corner 3, the point (0, 0) gives 3 and 3, so 4.24 - 3 = 1.24: the cut
// corner is outside.
double RoundedBoxDistance(double x, double y, double width, double height, double corner) {
  const double qx = std::fabs(x - width / 2) - (width / 2 - corner);
  const double qy = std::fabs(y - height / 2) - (height / 2 - corner);
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - corner;
}

Rgb MixRgb(Rgb a, Rgb b, double t) {
  return Rgb{ClampByte(a.r + (b.r - a.r) * t), ClampByte(a.g + (b.g - a.g) * t),
             ClampByte(a.b + (b.b - a.b) * t)};
}

Rgb ScaleRgb(Rgb c, double factor) {
  if (factor <= 1.0)
    return Rgb{ClampByte(c.r * factor), ClampByte(c.g * factor), ClampByte(c.b * factor)};
  // Brightening moves towards white instead of multiplying, so dark colours lighten too: a factor
  // of 1.32 turns a channel of 0 into 82. At 2 and above the result is white.
  const double t = std::min(1.0, factor - 1.0);
  return MixRgb(c, Rgb{255, 255, 255}, t);
}

Shape Circle(Vec2 centre, double radius, Rgb colour, ShadeKind shade) {
  Shape s;
  s.kind = ShapeKind::kCircle;
  s.a = centre;
  s.r = radius;
  s.colour = colour;
  s.shade = shade;
  return s;
}

Shape Ellipse(Vec2 centre, double rx, double ry, Rgb colour, ShadeKind shade, double angle) {
  Shape s;
  s.kind = ShapeKind::kEllipse;
  s.a = centre;
  s.rx = rx;
  s.ry = ry;
  s.angle = angle;
  s.colour = colour;
  s.shade = shade;
  return s;
}

Shape Capsule(Vec2 from, Vec2 to, double radiusFrom, double radiusTo, Rgb colour, ShadeKind shade) {
  Shape s;
  s.kind = ShapeKind::kCapsule;
  s.a = from;
  s.b = to;
  s.r = radiusFrom;
  s.r2 = radiusTo;
  s.colour = colour;
  s.shade = shade;
  return s;
}

Shape Box(Vec2 centre, double halfWidth, double halfHeight, double corner, Rgb colour,
          ShadeKind shade, double angle) {
  Shape s;
  s.kind = ShapeKind::kBox;
  s.a = centre;
  s.rx = halfWidth;
  s.ry = halfHeight;
  // A corner larger than the smaller half side would make the shrunken box in Distance negative in
  // size, so it is limited here. Code that fills a Shape by hand has to keep the same rule.
  s.r = std::min(corner, std::min(halfWidth, halfHeight));
  s.angle = angle;
  s.colour = colour;
  s.shade = shade;
  return s;
}

Shape Polygon(std::vector<Vec2> points, Rgb colour, ShadeKind shade) {
  Shape s;
  s.kind = ShapeKind::kPolygon;
  s.points = std::move(points);
  if (!s.points.empty()) s.a = s.points[0];
  s.colour = colour;
  s.shade = shade;
  return s;
}

Affine IdentityAffine() { return Affine{}; }

Affine TurnAbout(Vec2 centre, double degreesCounterClockwise) {
  const double a = degreesCounterClockwise * kPi / 180.0;
  // Exact quarter turns keep the cells on whole pixels.
  double c = std::cos(a), s = std::sin(a);
  // In floating point the cosine of 90 degrees comes out near 6e-17 instead of 0. Values this
  // close to 0, 1 or -1 are snapped.
  if (std::fabs(c) < 1e-12) c = 0;
  if (std::fabs(s) < 1e-12) s = 0;
  if (std::fabs(std::fabs(c) - 1) < 1e-12) c = c > 0 ? 1 : -1;
  if (std::fabs(std::fabs(s) - 1) < 1e-12) s = s > 0 ? 1 : -1;
  // Counter-clockwise on a y-down screen: (dx, dy) -> (dx c + dy s, -dx s + dy c).
  Affine m;
  m.m[0] = c;
  m.m[1] = s;
  // The two offsets make the centre map to itself. A 90 degree turn about (5, 5) gives x' = y and
  // y' = 10 - x, so (10, 5), right of the centre, moves to (5, 0), straight above it.
  m.m[2] = centre.x - c * centre.x - s * centre.y;
  m.m[3] = -s;
  m.m[4] = c;
  m.m[5] = centre.y + s * centre.x - c * centre.y;
  return m;
}

Vec2 ApplyAffine(const Affine& map, Vec2 p) {
  return Vec2{map.m[0] * p.x + map.m[1] * p.y + map.m[2],
              map.m[3] * p.x + map.m[4] * p.y + map.m[5]};
}

Affine InvertAffine(const Affine& map) {
  const double* m = map.m;
  const double det = m[0] * m[4] - m[1] * m[3];
  Affine r;
  // A map that flattens the plane has no inverse, and the result is then the identity that Affine
  // starts with.
  if (std::fabs(det) < 1e-12) return r;
  r.m[0] = m[4] / det;
  r.m[1] = -m[1] / det;
  r.m[3] = -m[3] / det;
  r.m[4] = m[0] / det;
  // The offsets use the inverted 2 x 2 part, so those four entries must be set first.
  r.m[2] = -(r.m[0] * m[2] + r.m[1] * m[5]);
  r.m[5] = -(r.m[3] * m[2] + r.m[4] * m[5]);
  return r;
}

// An affine map turns a box into a parallelogram, so its four corners are enough to bound it. The
// result is widened by a pixel against rounding; x1 and y1 are exclusive and may equal the canvas
// size.
void MappedBounds(const Affine& map, Vec2 low, Vec2 high, int width, int height, int* x0, int* y0,
                  int* x1, int* y1) {
  double lx = 1e9, ly = 1e9, hx = -1e9, hy = -1e9;
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of corner picks the x side and bit 1 the y side, so 0..3 visit each corner once.
    const Vec2 p =
        ApplyAffine(map, Vec2{(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y});
    lx = std::min(lx, p.x), ly = std::min(ly, p.y);
    hx = std::max(hx, p.x), hy = std::max(hy, p.y);
  }
  *x0 = std::clamp(static_cast<int>(std::floor(lx)) - 1, 0, width);
  *y0 = std::clamp(static_cast<int>(std::floor(ly)) - 1, 0, height);
  *x1 = std::clamp(static_cast<int>(std::ceil(hx)) + 1, 0, width);
  *y1 = std::clamp(static_cast<int>(std::ceil(hy)) + 1, 0, height);
}

CCanvas::CCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height, Rgb{0, 0, 0}),
      covered_(static_cast<size_t>(width) * height, 0) {}

void CCanvas::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[Index(x, y)] = colour;
  covered_[Index(x, y)] = 1;
}

void CCanvas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), Rgb{0, 0, 0});
  std::fill(covered_.begin(), covered_.end(), 0);
}

void CCanvas::DrawLayer(const Layer& layer, const Affine& map) {
  if (layer.shapes.empty()) return;
  Vec2 low{1e9, 1e9}, high{-1e9, -1e9};
  for (const Shape& s : layer.shapes) {
    Vec2 lo, hi;
    ShapeBounds(s, &lo, &hi);
    low = Vec2{std::min(low.x, lo.x), std::min(low.y, lo.y)};
    high = Vec2{std::max(high.x, hi.x), std::max(high.y, hi.y)};
  }
  // Without this margin the outline would be cut off at the edges of the shapes' box.
  low = Vec2{low.x - layer.outline, low.y - layer.outline};
  high = Vec2{high.x + layer.outline, high.y + layer.outline};
  int x0, y0, x1, y1;
  MappedBounds(map, low, high, width_, height_, &x0, &y0, &x1, &y1);
  const Affine back = InvertAffine(map);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Going from canvas to design, rather than the other way, colours each pixel at most once
      // per layer and leaves no holes when the map enlarges or turns.
      const Vec2 p = ApplyAffine(back, Vec2{x + 0.5, y + 0.5});
      double nearest = 1e9;
      const Shape* top = nullptr;
      double topDistance = 0;
      for (const Shape& s : layer.shapes) {
        const double d = Distance(s, p);
        nearest = std::min(nearest, d);
        // There is no break, so the last shape containing the point wins and later shapes lie on
        // top.
        if (d < 0) {
          top = &s;
          topDistance = d;
        }
      }
      // The outline is tried only when no shape holds the point, so inner edges between
      // overlapping shapes get none. With an outline of 0 the second test fails, because nearest
      // is then at least 0.
      if (top)
        Set(x, y, ShadeAt(*top, p, topDistance));
      else if (nearest < layer.outline)
        Set(x, y, layer.outlineColour);
    }
}
