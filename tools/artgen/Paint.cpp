/*
 * Builds pictures in floating-point colour and packs them into a colour-keyed BMP only at the end.
 * Hash01 is the root of the texture: ValueNoise blends its lattice values, FractalNoise sums
 * ValueNoise at rising frequencies, and Ridge reads one row of that as a skyline. CPicture keeps a
 * colour array and a visibility mask of the same size, both addressed through Index, and a pixel
 * is either shown or not, with no stored partial transparency. Drawing order matters, since later
 * calls cover or tint what is already there. Write turns hidden pixels into the key and dithers
 * the rest, and WriteSheet composes a larger CPicture and sends it the same way.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

#include "HostBmp.h"

namespace {

struct Bgr {
  uint8_t b, g, r;
};

// Xor-shifts and odd multiplications can each be undone, so two different inputs never give the
// same result. Changing any constant changes every generated texture.
uint32_t Mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// The remainder of a negative number is negative in C++, so it is lifted into 0..period-1: -1 with
// period 4 gives 3. A period of 0 or less means no repeat.
int Wrapped(int value, int period) {
  if (period <= 0) return value;
  const int r = value % period;
  return r < 0 ? r + period : r;
}

// The 4 x 4 ordered-dither threshold, -0.5..0.5.
float Bayer(int x, int y) {
  static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The half added before dividing centres the sixteen levels, so they run from -0.46875 to
  // 0.46875 and average zero.
  return (static_cast<float>(kMatrix[y & 3][x & 3]) + 0.5f) / 16.0f - 0.5f;
}

// One channel dithered onto the 5- or 6-bit step of the 16-bit packing, which the loader reaches
// by dropping the low bits: the threshold spreads a value between its two steps in proportion.
uint8_t Dithered(float value, float step, float threshold) {
  // The offset stays below step - 1, so a value already on a step keeps it. With step 8, a value
  // of 12 reaches 16 at 7 of the 16 thresholds and packs down to 8 at the other 9.
  const float v = value + (threshold + 0.5f) * (step - 1.0f);
  return static_cast<uint8_t>(std::clamp(static_cast<int>(std::floor(v)), 0, 255));
}

}  // namespace

Colour Hex(int rgb) {
  return Colour{static_cast<float>((rgb >> 16) & 255), static_cast<float>((rgb >> 8) & 255),
                static_cast<float>(rgb & 255)};
}

Colour Mix(Colour a, Colour b, float t) {
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, float factor) { return Colour{c.r * factor, c.g * factor, c.b * factor}; }

Colour Add(Colour a, Colour b) { return Colour{a.r + b.r, a.g + b.g, a.b + b.b}; }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The edges may be given in falling order, which reverses the ramp: SmoothStep(1.0, 0.85, d) is 0
// at d = 1 and 1 at d = 0.85. They must differ, because their difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

// Keeps the top 24 bits, which a float holds exactly, so the result is below 1 and scaling it by n
// and truncating gives an index of 0..n-1.
float Hash01(int x, int y, uint32_t seed) {
  const uint32_t h = Mix32(static_cast<uint32_t>(x) * 0x9E3779B1u ^ Mix32(static_cast<uint32_t>(y) + seed * 0x85EBCA77u));
  return static_cast<float>(h >> 8) / 16777216.0f;
}

// Eases between the hashes of the four lattice corners round the point. Only the lattice
// coordinates are wrapped, so with period 8 the cell from 7 to 8 takes its right-hand corners from
// column 0 and the seam is continuous.
float ValueNoise(float x, float y, uint32_t seed, int periodX, int periodY) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  auto corner = [&](int dx, int dy) {
    return Hash01(Wrapped(ix + dx, periodX), Wrapped(iy + dy, periodY), seed);
  };
  const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
  const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

// Dividing by the summed weights keeps the range the same for any octave count, which must be at
// least 1 or the division is 0 / 0. The period grows with the frequency, so a period of 6 cells is
// 24 cells in the third octave and every octave closes at the same place.
float FractalNoise(float x, float y, int octaves, uint32_t seed, int periodX, int periodY) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f, frequency = 1.0f;
  for (int o = 0; o < octaves; ++o) {
    const int px = periodX > 0 ? periodX * static_cast<int>(frequency) : 0;
    const int py = periodY > 0 ? periodY * static_cast<int>(frequency) : 0;
    sum += weight * ValueNoise(x * frequency, y * frequency, seed + 101u * static_cast<uint32_t>(o), px, py);
    total += weight;
    weight *= 0.5f;
    frequency *= 2.0f;
  }
  return sum / total;
}

// The result stays within base - amplitude and base + amplitude. It depends only on the arguments,
// so a caller can ask again for the same skyline to stand things on it.
float Ridge(float x, float base, float amplitude, float scale, uint32_t seed, int octaves) {
  return base + amplitude * 2.0f * (FractalNoise(x / scale, 0.37f, octaves, seed) - 0.5f);
}

CPicture::CPicture(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height, Colour{0, 0, 0}),
      opaque_(static_cast<size_t>(width) * height, 0) {}

void CPicture::Set(int x, int y, Colour c) {
  if (!Inside(x, y)) return;
  pixels_[Index(x, y)] = c;
  opaque_[Index(x, y)] = 1;
}

// A see-through pixel has no colour worth mixing with, so it takes c at full strength whatever
// alpha is, provided alpha is above 0.
void CPicture::Blend(int x, int y, Colour c, float alpha, int cover) {
  if (!Inside(x, y) || alpha <= 0.0f) return;
  const size_t i = Index(x, y);
  if (!opaque_[i]) {
    if (!cover) return;
    pixels_[i] = c;
    opaque_[i] = 1;
    return;
  }
  pixels_[i] = Mix(pixels_[i], c, std::min(alpha, 1.0f));
}

// Only the mask changes; the old colour stays in pixels_ and At still returns it, so callers check
// Opaque first.
void CPicture::Clear(int x, int y) {
  if (Inside(x, y)) opaque_[Index(x, y)] = 0;
}

void CPicture::Fill(Colour c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
  std::fill(opaque_.begin(), opaque_.end(), 1);
}

void CPicture::Paste(const CPicture& from, int x, int y) {
  for (int j = 0; j < from.height(); ++j)
    for (int i = 0; i < from.width(); ++i)
      if (from.Opaque(i, j)) Set(x + i, y + j, from.At(i, j));
}

void CPicture::Disc(float cx, float cy, float r, Colour c, float alpha, float soft) {
  const int x0 = static_cast<int>(std::floor(cx - r - soft)), x1 = static_cast<int>(std::ceil(cx + r + soft));
  const int y0 = static_cast<int>(std::floor(cy - r - soft)), y1 = static_cast<int>(std::ceil(cy + r + soft));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Measures from the pixel's centre. With r = 2 and soft = 1, a pixel at d = 2.6 has a = 0.4:
      // it tints a visible pixel but leaves a see-through one alone, so on an empty ground the
      // outline lies at r + soft / 2.
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float a = soft > 0.0f ? Clamp01((r + soft - d) / soft) : (d <= r ? 1.0f : 0.0f);
      if (a > 0.0f) Blend(x, y, c, a * alpha, a >= 0.5f);
    }
  }
}

void CPicture::Glow(float cx, float cy, float r, Colour c, float alpha) {
  const int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
  const int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Light falls only on visible pixels, so whatever should glow has to be drawn before this
      // call. The test also rejects points outside the picture before At reads them.
      if (!Opaque(x, y)) continue;
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
      if (d >= 1.0f) continue;
      // The fall-off is squared, so half way out a quarter of alpha is left. Each channel then
      // moves part of its remaining way to 255, which keeps it in range for an alpha up to 1.
      const float a = alpha * (1.0f - d) * (1.0f - d);
      const Colour old = At(x, y);
      Set(x, y, Colour{old.r + (255.0f - old.r) * a * c.r / 255.0f, old.g + (255.0f - old.g) * a * c.g / 255.0f,
                       old.b + (255.0f - old.b) * a * c.b / 255.0f});
    }
  }
}

int CPicture::Write(const std::string& path, PictureKey key) const {
  std::vector<Bgr> rows(static_cast<size_t>(width_) * height_);
  const Bgr keyColour = key == PictureKey::kMagenta ? Bgr{255, 0, 255} : Bgr{0, 0, 0};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const size_t i = Index(x, y);
      if (!opaque_[i]) {
        rows[i] = keyColour;
        continue;
      }
      const float t = Bayer(x, y);
      Bgr out{Dithered(pixels_[i].b, 8.0f, t), Dithered(pixels_[i].g, 4.0f, t), Dithered(pixels_[i].r, 8.0f, t)};
      // A shown pixel must not pack to the key: the loader keeps 5, 6 and 5 bits.
      const int packsToBlack = (out.r >> 3) == 0 && (out.g >> 2) == 0 && (out.b >> 3) == 0;
      const int packsToMagenta = (out.r >> 3) == 31 && (out.g >> 2) == 0 && (out.b >> 3) == 31;
      // Lifts the pixel by the smallest step that survives packing, 8 for a 5-bit channel and 4
      // for the 6-bit one, so the change of colour is barely visible.
      if (key == PictureKey::kBlack && packsToBlack) out.b = 8;
      if (key == PictureKey::kMagenta && packsToMagenta) out.g = 4;
      rows[i] = out;
    }
  }
  return HostWriteBmp(path.c_str(), width_, height_, 24, rows.data(), width_ * 3, nullptr);
}

int WriteSheet(const std::vector<CPicture>& cells, int columns, const std::string& path, PictureKey key) {
  if (cells.empty() || columns < 1) return 0;
  const int w = cells[0].width(), h = cells[0].height();
  const int count = static_cast<int>(cells.size());
  // Rounds up, so 5 cells in 3 columns make 2 rows. Places left over in the last row stay grey.
  const int rows = (count + columns - 1) / columns;
  CPicture sheet(columns * (w + 1) + 1, rows * (h + 1) + 1);
  sheet.Fill(Colour{128, 128, 128});
  for (int i = 0; i < count; ++i) {
    // A cell and its border take w + 1 pixels, plus one for the first line: with w = 10, columns
    // start at 1, 12 and 23. The size comes from the first cell, so the others must match it.
    const int left = (i % columns) * (w + 1) + 1, top = (i / columns) * (h + 1) + 1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (cells[i].Opaque(x, y))
          sheet.Set(left + x, top + y, cells[i].At(x, y));
        else
          sheet.Clear(left + x, top + y);
      }
    }
  }
  return sheet.Write(path, key);
}
