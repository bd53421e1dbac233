/*
 * Computes the colour of a single point of a tile from formulas alone, with no stored pictures and
 * no state, so equal arguments give equal pixels. TileTexel() scales the point to a 20 x 20 design
 * square and hands it to the painter of the material. The painters work from the outside in:
 * outline, rim, then face, each returning as soon as the point is settled, and mostly by scaling
 * the piece's colour. The variant shifts or strengthens highlights, while the grain comes from
 * Hash() and stays put.
 */
#include "TileArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Mixes three numbers into 32 bits; the unsigned arithmetic may wrap. The offsets on b and c keep
// a zero there from dropping out of the mix.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Maps the low 16 bits to -1..1: 0 gives -1 and 65535 gives 65535 / 32767.5 - 1 = 1.
double Noise(int x, int y, int seed) { return (Hash(x, y, seed) & 0xFFFF) / 32767.5 - 1.0; }

// The weights add up to 100, so the result never exceeds 255: {200, 100, 50} gives 12450 / 100 =
// 124.
Rgb Grey(Rgb c) {
  const uint8_t l = static_cast<uint8_t>((c.r * 30 + c.g * 59 + c.b * 11) / 100);
  return Rgb{l, l, l};
}

// Which edge is nearest: 0 top, 1 left, 2 bottom, 3 right; and how far it is.
int NearestEdge(double px, double py, double* distance) {
  const double d[4] = {py, px, 20 - py, 20 - px};
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (d[i] < d[best]) best = i;
  *distance = d[best];
  // On a tie the lower index wins, so a top left corner counts as top. The painters rely on the
  // numbering: a side below 2 is a lit one.
  return best;
}

Rgb Bevel(Rgb c, int variant, double px, double py) {
  double edge = 0;
  const int side = NearestEdge(px, py, &edge);
  if (edge < 1) return ScaleRgb(c, 0.42);
  if (edge < 4) {
    static const double kLight[4] = {1.42, 1.2, 0.6, 0.74};
    return ScaleRgb(c, kLight[side]);
  }
  Rgb face = ScaleRgb(c, 1.06 - 0.12 * (py - 4) / 12);
  // The glint is a diagonal line at px + py = 9, 19 or 29, crossing the face from top left to
  // bottom right. A thinner, fainter line trails it by 3.2.
  const double centre = 9.0 + 10.0 * variant;
  const double g = px + py;
  if (std::fabs(g - centre) < 1.6) face = ScaleRgb(face, 1.32);
  if (std::fabs(g - centre + 3.2) < 0.8) face = ScaleRgb(face, 1.14);
  return face;
}

Rgb Stone(Rgb colour, int seed, int variant, double px, double py) {
  const Rgb c = MixRgb(colour, Grey(colour), 0.22);
  double edge = 0;
  const int side = NearestEdge(px, py, &edge);
  if (edge < 1) return ScaleRgb(c, 0.34);
  if (edge < 2.6) return ScaleRgb(c, side < 2 ? 1.24 : 0.66);
  const int gx = static_cast<int>(px / 2), gy = static_cast<int>(py / 2);
  // Coarse grain in 2 x 2 blocks plus finer grain per design pixel. Neither uses the variant, so
  // the stone itself does not flicker.
  double f = 1.0 + 0.07 * Noise(gx, gy, seed) +
             0.04 * Noise(static_cast<int>(px), static_cast<int>(py), seed + 7);
  // A hairline crack on some stones.
  if (seed % 3 == 0 && py > 5 && py < 15 && std::fabs(px - (6 + py * 0.5)) < 0.55) f *= 0.74;
  if (seed % 3 == 1 && px > 5 && px < 14 && std::fabs(py - (13 - px * 0.4)) < 0.55) f *= 0.74;
  // Mica sparkles that move with the variant.
  const uint32_t h = Hash(static_cast<int>(px), static_cast<int>(py), seed * 3 + variant);
  // About 5 in 256 design pixels sparkle. The hash takes seed * 3 + variant, which is different
  // for each pair, so no two seeds share a sparkle pattern by construction.
  if ((h & 0xFF) < 5) f = std::max(f, 1.55);
  return ScaleRgb(c, f);
}

Rgb Metal(Rgb c, int variant, double px, double py) {
  double edge = 0;
  const int side = NearestEdge(px, py, &edge);
  if (edge < 1) return ScaleRgb(c, 0.36);
  if (edge < 2.2) return ScaleRgb(c, side < 2 ? 1.36 : 0.6);
  static const double kRivets[4][2] = {{4.6, 4.6}, {15.4, 4.6}, {4.6, 15.4}, {15.4, 15.4}};
  for (const auto& r : kRivets) {
    const double dx = px - r[0], dy = py - r[1];
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d < 1.5) return ScaleRgb(Grey(c), dx + dy < 0 ? 1.45 : 0.95);
    if (d < 2.2) return ScaleRgb(c, 0.66);
  }
  // The noise depends on the row alone, which gives horizontal brush streaks, the same on each
  // metal tile.
  double f = 0.97 + 0.05 * Noise(0, static_cast<int>(py), 11) + 0.08 * (1 - py / 20);
  const double sheen = px + py - (5.0 + 14.0 * variant);
  if (std::fabs(sheen) < 3.0) f += 0.22 * (1 - std::fabs(sheen) / 3.0);
  return ScaleRgb(c, f);
}

// Distance inside a rounded square (positive inside).
double InsideRounded(double px, double py, double inset, double corner) {
  // A signed distance: with inset 0.6 and corner 4.5 the centre gives 9.4 and the corner (0, 0)
  // about -2.7.
  const double hx = std::fabs(px - 10) - (10 - inset - corner);
  const double hy = std::fabs(py - 10) - (10 - inset - corner);
  const double outside =
      std::sqrt(std::max(hx, 0.0) * std::max(hx, 0.0) + std::max(hy, 0.0) * std::max(hy, 0.0));
  return -(outside + std::min(std::max(hx, hy), 0.0) - corner);
}

Rgb Jelly(Rgb c, int variant, double px, double py) {
  const double d = InsideRounded(px, py, 0.6, 4.5);
  if (d < 0) return ScaleRgb(c, 0.34);
  if (d < 1.1) return ScaleRgb(c, 0.56);
  double f = 0.84 + 0.36 * std::min(d, 7.5) / 7.5;
  if (std::fabs(d - 2.4) < 0.55) f = std::max(f, 1.18);
  // The highlight sits on the diagonal at 5.5, 10 or 14.5. A smaller one mirrors it through the
  // centre, and in variant 1 they meet there, where max() keeps the brighter.
  const double g = 5.5 + 4.5 * variant;
  const double gx = px - g, gy = py - g;
  if (gx * gx + gy * gy < 2.6) f = 1.7;
  const double hx = px - (20 - g), hy = py - (20 - g);
  if (hx * hx + hy * hy < 1.0) f = std::max(f, 1.4);
  return ScaleRgb(c, f);
}

Rgb Neon(Rgb c, int variant, double px, double py) {
  double edge = 0;
  NearestEdge(px, py, &edge);
  if (edge < 1) return ScaleRgb(c, 0.34);
  if (edge < 3.2) return ScaleRgb(c, 1.3 + 0.12 * variant);
  if (edge < 5) return ScaleRgb(c, 0.7);
  // Edge distance and this diamond distance are unchanged by quarter turns, so the tile looks
  // alike in each rotation.
  const double diamond = std::fabs(px - 10) + std::fabs(py - 10);
  if (diamond < 2.6) return ScaleRgb(c, 0.95 + 0.15 * variant);
  if (diamond > 4.6 && diamond < 5.8) return ScaleRgb(c, 0.5);
  return ScaleRgb(c, 0.26);
}

Rgb Lantern(Rgb c, int variant, double px, double py) {
  double edge = 0;
  NearestEdge(px, py, &edge);
  if (edge < 1) return ScaleRgb(c, 0.3);
  if (edge < 2.6) {
    const bool stud = std::fabs(px - 10) < 1.2 || std::fabs(py - 10) < 1.2;
    return ScaleRgb(c, stud ? 0.95 : 0.6);
  }
  if (std::fabs(px - 10) < 0.6 || std::fabs(py - 10) < 0.6) return ScaleRgb(c, 0.55);
  const double dx = (px - 10) / 8, dy = (py - 10) / 8;
  const double r = std::sqrt(dx * dx + dy * dy);
  Rgb glow = ScaleRgb(c, 1.42 - 0.62 * std::min(r, 1.2));
  const double core = 0.28 + 0.1 * variant;
  // The warm core grows from 0.28 to 0.48 with the variant. Its share falls to 0 at its rim, so no
  // ring shows.
  if (r < core) glow = MixRgb(glow, Rgb{250, 240, 200}, 0.55 * (1 - r / core));
  return glow;
}

}  // namespace

Rgb TileTexel(TileMaterial material, Rgb colour, int seed, int variant, double u, double v) {
  // Stopping short of 1 keeps px and py below 20, so whole-number cell indexes end at 19.
  const double px = std::clamp(u, 0.0, 0.9999) * 20, py = std::clamp(v, 0.0, 0.9999) * 20;
  switch (material) {
    case TileMaterial::kBevel:
      return Bevel(colour, variant, px, py);
    case TileMaterial::kStone:
      return Stone(colour, seed, variant, px, py);
    case TileMaterial::kMetal:
      return Metal(colour, variant, px, py);
    case TileMaterial::kJelly:
      return Jelly(colour, variant, px, py);
    case TileMaterial::kNeon:
      return Neon(colour, variant, px, py);
    case TileMaterial::kLantern:
      return Lantern(colour, variant, px, py);
  }
  return colour;
}
